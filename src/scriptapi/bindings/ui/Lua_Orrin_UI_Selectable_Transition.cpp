#include "scriptapi/bindings/ui/Lua_Orrin_UI_Selectable_Transition.h"

#include "host/ui/Selectable.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Selectable_Transition::reg(lua_State* state) {
    using E = Orrin::Selectable::Transition;
    Lua::Enum(state, "Orrin.UI.Selectable.Transition",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"ColorTint", static_cast<lua_Integer>(E::ColorTint)},
                  {"SpriteSwap", static_cast<lua_Integer>(E::SpriteSwap)},
                  {"Animation", static_cast<lua_Integer>(E::Animation)},
              });
}

}  // namespace Dorva
