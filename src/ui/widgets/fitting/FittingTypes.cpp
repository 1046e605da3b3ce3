#include "ui/widgets/fitting/FittingTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/fitting/AutoBackground.h"
#include "ui/widgets/fitting/ReSizeTextWidth.h"
#include "ui/widgets/fitting/ScreenRate.h"

void RegisterFittingTypes() {
    Orrin::Types::Register<AutoBackground>();
    Orrin::Types::Register<ScreenRate>();
    Orrin::Types::Register<ReSizeTextWidth>();
}
