/*
 * Forwards drag events to a single delegate, which SetInputControRoate can bind to a component.
 */
#include "ui/widgets/buttons/UIDragRevice.h"

#include "host/object/Fields.h"
#include "ui/widgets/buttons/InputControRotate.h"

ORRIN_DEFINE_TYPE(UIDragRevice, "UIDragRevice")

void UIDragRevice::SetInputControRoate(InputControRotate* component) {
    if (component == nullptr) {
        m_callBack = nullptr;
        return;
    }
    // The lambda holds a Ref rather than the raw pointer, so drags after the component is gone do
    // nothing.
    Orrin::Ref<InputControRotate> target(component);
    m_callBack = [target](Orrin::PointerEventData& eventData) {
        if (InputControRotate* live = target.TryGet()) {
            live->OnDrag(eventData);
        }
    };
}

void UIDragRevice::OnDrag(Orrin::PointerEventData& eventData) {
    // Copied so that the callback may replace m_callBack while it runs.
    DragDelegate callback = m_callBack;
    callback(eventData);
}
