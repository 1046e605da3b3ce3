#include "scriptapi/bindings/ui/Lua_Orrin_UI_Scrollbar_Direction.h"

#include "host/ui/Scrollbar.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Scrollbar_Direction::reg(lua_State* state) {
    using E = Orrin::Scrollbar::Direction;
    Lua::Enum(state, "Orrin.UI.Scrollbar.Direction",
              {
                  {"LeftToRight", static_cast<lua_Integer>(E::LeftToRight)},
                  {"RightToLeft", static_cast<lua_Integer>(E::RightToLeft)},
                  {"BottomToTop", static_cast<lua_Integer>(E::BottomToTop)},
                  {"TopToBottom", static_cast<lua_Integer>(E::TopToBottom)},
              });
}

}  // namespace Dorva
