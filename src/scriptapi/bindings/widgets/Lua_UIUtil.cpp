/*
 * Exposes UIUtil to Lua as a plain table of functions: it has no script parent, and nothing bound
 * here needs an instance.
 */
#include "scriptapi/bindings/widgets/Lua_UIUtil.h"

#include "host/object/RectTransform.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/text/UIImage.h"
#include "ui/widgets/utils/UIUtil.h"

namespace Dorva {

void Lua_UIUtil::reg(lua_State* state) {
    using U = UIUtil;
    // Each address is taken without a cast, which works only while the name has a single overload;
    // adding one to UIUtil makes the entry ambiguous until a static_cast selects the signature, as
    // in Lua_UIGroup. A function pointer also carries no default arguments, so a shorter form of a
    // call needs an entry of its own, as Lua_UITweenPosition does for PlayForward.
    Lua::Class<U>(state, "UIUtil")
        .Static("SetToggle", &U::SetToggle)
        .Static("ClearToggleListeners", &U::ClearToggleListeners)
        .Static("SetSlider", &U::SetSlider)
        .Static("ClearSliderListeners", &U::ClearSliderListeners)
        .Static("FindObjectsInTable", &U::FindObjectsInTable)
        .Static("ScreenPointToLocalPointInRect", &U::ScreenPointToLocalPointInRect)
        .Static("ScreenPointToWorldPointInRect", &U::ScreenPointToWorldPointInRect)
        .Static("UpdateRunningTips", &U::UpdateRunningTips)
        .Static("UpdateWithTextRunningTips", &U::UpdateWithTextRunningTips)
        .Static("UpdateRunningTipsPos", &U::UpdateRunningTipsPos)
        .Static("GetRunningTipsImg", &U::GetRunningTipsImg)
        .Static("IsBlockedFromCam", &U::IsBlockedFromCam)
        .Static("GetScreenRadians", &U::GetScreenRadians)
        .Static("RotateByDrag", &U::RotateByDrag)
        .Static("GetScaleByDrag", &U::GetScaleByDrag)
        .Static("GetRectByImage", &U::GetRectByImage)
        .Static("IsPointerOverGameObject", &U::IsPointerOverGameObject)
        .Static("ResetRectTransform", &U::ResetRectTransform);
}

}  // namespace Dorva
