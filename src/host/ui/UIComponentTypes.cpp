/*
 * Enters a core set of UI components into the type registry, one call for each, and keeps no state
 * of its own. Each type listed here is also listed in `RegisterUITypes`, which adds further ones
 * such as `TextLabel`, `Dropdown` and `InputField`.
 */
#include "host/ui/UIComponentTypes.h"

#include "host/object/Fields.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/Mask.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/StandaloneInputModule.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/VerticalLayoutGroup.h"

namespace Orrin {

// `Register` gets the class as its template argument, so each entry needs the header of its class
// above. A component left out of this list is not made findable by this call, even when its base
// class is listed: registering `Text` does not register the classes derived from it.
void RegisterUIComponentTypes() {
    Types::Register<Canvas>();
    Types::Register<CanvasScaler>();
    Types::Register<CanvasGroup>();
    Types::Register<GraphicRaycaster>();
    Types::Register<EventSystem>();
    Types::Register<StandaloneInputModule>();
    Types::Register<Image>();
    Types::Register<RawImage>();
    Types::Register<Text>();
    Types::Register<Mask>();
    Types::Register<RectMask2D>();
    Types::Register<Button>();
    Types::Register<Toggle>();
    Types::Register<ToggleGroup>();
    Types::Register<Slider>();
    Types::Register<Scrollbar>();
    Types::Register<ScrollRect>();
    Types::Register<HorizontalLayoutGroup>();
    Types::Register<VerticalLayoutGroup>();
    Types::Register<GridLayoutGroup>();
    Types::Register<LayoutElement>();
    Types::Register<ContentSizeFitter>();
}

}  // namespace Orrin
