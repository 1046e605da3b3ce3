#include "ui/widgets/groups/UIGroupCellTrigger.h"

#include "host/object/Fields.h"
#include "ui/widgets/groups/UIGroup.h"
#include "ui/widgets/groups/UIGroupCell.h"

ORRIN_DEFINE_TYPE(UIGroupCellTrigger, "UIGroupCellTrigger")

void UIGroupCellTrigger::OnPointerClick(Orrin::PointerEventData&) {
    if (m_Dragging) {
        return;
    }
    if (UIGroup* owner = group.TryGet()) {
        owner->HandleClick(groupCell.TryGet(), &sceneObject());
    }
}
