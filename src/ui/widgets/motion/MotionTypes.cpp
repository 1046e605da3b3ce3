/*
 * Enters the motion components in the host's type registry from one function, so its caller needs
 * none of their headers. A component missing from the list is not registered here.
 */
#include "ui/widgets/motion/MotionTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/motion/FadeInOut.h"
#include "ui/widgets/motion/GradualText.h"
#include "ui/widgets/motion/ImageAlpha.h"
#include "ui/widgets/motion/UIAnim.h"
#include "ui/widgets/motion/UIFrameAnimation.h"
#include "ui/widgets/motion/UITweenColor.h"
#include "ui/widgets/motion/UITweenPosition.h"
#include "ui/widgets/motion/UITweenScale.h"

namespace Dorva {

void RegisterMotionTypes() {
    Orrin::Types::Register<UITweenColor>();
    Orrin::Types::Register<UITweenPosition>();
    Orrin::Types::Register<UITweenScale>();
    Orrin::Types::Register<UIAnim>();
    Orrin::Types::Register<UIFrameAnimation>();
    // These classes are declared in the global namespace; ordinary lookup finds them from inside
    // Dorva.
    Orrin::Types::Register<FadeInOut>();
    Orrin::Types::Register<GradualText>();
    Orrin::Types::Register<ImageAlpha>();
}

}  // namespace Dorva
