/*
 * Enters the full set of UI components into the type registry, from canvases and graphics to
 * input, controls and layout. It is a flat list of `Types::Register` calls without any state, and
 * it contains everything that `RegisterUIComponentTypes` registers.
 */
#include "host/ui/UITypes.h"

#include "host/object/Fields.h"
#include "host/text/TextMesh.h"
#include "host/ui/BaseInput.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventSystem.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/Mask.h"
#include "host/ui/Physics2DRaycaster.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/StandaloneInputModule.h"
#include "host/ui/Text.h"
#include "host/ui/TextInputField.h"
#include "host/ui/TextLabel.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/VerticalLayoutGroup.h"

namespace Orrin {

// A new component that templates or scenes should find by name needs its own line here and the
// header that defines it above.
void RegisterUITypes() {
    Types::Register<Canvas>();
    Types::Register<CanvasGroup>();
    Types::Register<CanvasScaler>();
    Types::Register<GraphicRaycaster>();
    Types::Register<Image>();
    Types::Register<RawImage>();
    Types::Register<Text>();
    // Derived from `Text`, but registered separately, because a lookup by name needs an entry for
    // the derived class itself.
    Types::Register<TextLabel>();
    Types::Register<TextMesh>();
    Types::Register<Mask>();
    Types::Register<RectMask2D>();
    // This type and the two after it have no header of their own name among the includes; they
    // arrive through another one. The same holds for `PhysicsRaycaster` and `AspectRatioFitter`,
    // so check for this before removing an include that looks unneeded.
    Types::Register<Shadow>();
    Types::Register<Outline>();
    Types::Register<PositionAsUV1>();
    Types::Register<EventSystem>();
    Types::Register<EventTrigger>();
    Types::Register<BaseInput>();
    Types::Register<StandaloneInputModule>();
    Types::Register<PhysicsRaycaster>();
    Types::Register<Physics2DRaycaster>();
    Types::Register<Button>();
    Types::Register<Toggle>();
    Types::Register<ToggleGroup>();
    Types::Register<Slider>();
    Types::Register<Scrollbar>();
    Types::Register<ScrollRect>();
    Types::Register<Dropdown>();
    Types::Register<InputField>();
    Types::Register<TextInputField>();
    Types::Register<ContentSizeFitter>();
    Types::Register<AspectRatioFitter>();
    Types::Register<LayoutElement>();
    Types::Register<HorizontalLayoutGroup>();
    Types::Register<VerticalLayoutGroup>();
    Types::Register<GridLayoutGroup>();
}

}  // namespace Orrin
