#include "ui/widgets/motion/MotionTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/motion/UITweenColor.h"
#include "ui/widgets/motion/UITweenPosition.h"
#include "ui/widgets/motion/UITweenScale.h"

namespace Dorva {

void RegisterMotionTypes() {
    Orrin::Types::Register<UITweenColor>();
    Orrin::Types::Register<UITweenPosition>();
    Orrin::Types::Register<UITweenScale>();
}

}  // namespace Dorva
