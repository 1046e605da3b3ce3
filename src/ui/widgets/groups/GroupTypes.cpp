#include "ui/widgets/groups/GroupTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/groups/UIGroup.h"
#include "ui/widgets/groups/UIGroupCell.h"

namespace Dorva {

void RegisterGroupTypes() {
    Orrin::Types::Register<UIGroup>();
    Orrin::Types::Register<UIGroupCellTrigger>();
    Orrin::Types::Register<UIGroupCell>();
}

}  // namespace Dorva
