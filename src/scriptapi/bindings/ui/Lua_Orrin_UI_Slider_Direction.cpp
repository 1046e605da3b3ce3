#include "scriptapi/bindings/ui/Lua_Orrin_UI_Slider_Direction.h"

#include "host/ui/Slider.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Slider_Direction::reg(lua_State* state) {
    using E = Orrin::Slider::Direction;
    Lua::Enum(state, "Orrin.UI.Slider.Direction",
              {
                  {"LeftToRight", static_cast<lua_Integer>(E::LeftToRight)},
                  {"RightToLeft", static_cast<lua_Integer>(E::RightToLeft)},
                  {"BottomToTop", static_cast<lua_Integer>(E::BottomToTop)},
                  {"TopToBottom", static_cast<lua_Integer>(E::TopToBottom)},
              });
}

}  // namespace Dorva
