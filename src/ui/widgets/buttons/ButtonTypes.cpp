/*
 * Enters the button, toggle, slider and drag components in the type registry, and creates no
 * objects itself. A further component that templates should carry needs its own line here.
 */
#include "ui/widgets/buttons/ButtonTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/buttons/InputControRotate.h"
#include "ui/widgets/buttons/ToggleSound.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIButtonAnim.h"
#include "ui/widgets/buttons/UICurveSlider.h"
#include "ui/widgets/buttons/UIDrag.h"
#include "ui/widgets/buttons/UIDragRevice.h"
#include "ui/widgets/buttons/UILongPress.h"
#include "ui/widgets/buttons/UISlider.h"
#include "ui/widgets/buttons/UIToggleButton.h"
#include "ui/widgets/buttons/UIToggleButton1.h"

namespace Dorva {

// The header promises that a repeated call does no harm, so anything added here has to keep to
// that too.
void RegisterButtonTypes() {
    Orrin::Types::Register<UIButton>();
    Orrin::Types::Register<UIButtonAnim>();
    Orrin::Types::Register<ToggleSound>();
    Orrin::Types::Register<UIToggleButton>();
    Orrin::Types::Register<UIToggleButton1>();
    Orrin::Types::Register<UISlider>();
    Orrin::Types::Register<UICurveSlider>();
    Orrin::Types::Register<UILongPress>();
    Orrin::Types::Register<UIDrag>();
    Orrin::Types::Register<UIDragRevice>();
    Orrin::Types::Register<InputControRotate>();
}

}  // namespace Dorva
