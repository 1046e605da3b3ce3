/*
 * Enters the view components in the type registry. A further component that templates should carry
 * needs its own line here.
 */
#include "ui/views/ViewTypes.h"

#include "host/object/Fields.h"
#include "ui/views/UIComponentCollection.h"
#include "ui/views/UIEchelon.h"
#include "ui/views/UIRectLayout.h"
#include "ui/views/UIState.h"
#include "ui/views/UITabButton.h"
#include "ui/views/UIViewRoot.h"
#include "ui/views/UIViewSettings.h"
#include "ui/views/UIViewStack.h"
#include "ui/widgets/controls/UIGradient.h"
#include "ui/widgets/controls/UIRect.h"

namespace Dorva {

// ToggleSound looks up "Dorva.UITabButton" by name in the same registry; while no such type is
// found, it goes on to its general toggle search.
void RegisterViewTypes() {
    Orrin::Types::Register<UIRect>();
    Orrin::Types::Register<UIGradient>();
    Orrin::Types::Register<UIViewSettings>();
    Orrin::Types::Register<UIEchelon>();
    Orrin::Types::Register<UIComponentCollection>();
    Orrin::Types::Register<UIViewRoot>();
    Orrin::Types::Register<UIViewStack>();
    Orrin::Types::Register<UIState>();
    Orrin::Types::Register<UITabButton>();
    Orrin::Types::Register<UIRectLayout>();
}

}  // namespace Dorva
