/*
 * Exposes UISlider to Lua with its pointer handlers and two callbacks that scripts can install.
 */
#include "scriptapi/bindings/widgets/Lua_UISlider.h"

#include "host/ui/PointerEventData.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/buttons/UISlider.h"

namespace Dorva {

void Lua_UISlider::reg(lua_State* state) {
    // No parent is named; Lua::NearestBound stands in for one, as in the fallback branch of
    // Lua_UIButton::reg. Both callbacks are set-only, and each is moved into the slider in place
    // of the previous one.
    Lua::Class<UISlider, Lua::NearestBound>(state, "UISlider")
        .Method("OnPointerDown", &UISlider::OnPointerDown)
        .Method("OnPointerUp", &UISlider::OnPointerUp)
        .WriteOnly(
            "PointerDownCB",
            +[](UISlider& s, Orrin::Action cb) { s.PointerDownCB = std::move(cb); })
        .WriteOnly(
            "PointerUpCB", +[](UISlider& s, Orrin::Action cb) { s.PointerUpCB = std::move(cb); });
}

}  // namespace Dorva
