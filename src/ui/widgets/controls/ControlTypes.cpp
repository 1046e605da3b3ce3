/*
 * Registers two components, UIGray and InputValid, and one data asset type, Number, with the type
 * registry.
 */
#include "ui/widgets/controls/ControlTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/controls/InputValid.h"
#include "ui/widgets/controls/Number.h"
#include "ui/widgets/controls/UIGray.h"

void RegisterControlTypes() {
    Orrin::Types::Register<UIGray>();
    Orrin::Types::Register<InputValid>();
    Orrin::Types::Register<Number>();
}
