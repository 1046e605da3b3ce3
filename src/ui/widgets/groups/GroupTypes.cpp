#include "ui/widgets/groups/GroupTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/groups/UIGroup.h"
#include "ui/widgets/groups/UIGroupCell.h"
#include "ui/widgets/groups/UIItem.h"

namespace Dorva {

void RegisterGroupTypes() {
    Orrin::Types::Register<UIGroup>();
    Orrin::Types::Register<UIGroupCellTrigger>();
    Orrin::Types::Register<UIGroupCell>();
    Orrin::Types::Register<UIItem>();
}

}  // namespace Dorva
