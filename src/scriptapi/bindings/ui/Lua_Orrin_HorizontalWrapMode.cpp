#include "scriptapi/bindings/ui/Lua_Orrin_HorizontalWrapMode.h"

#include "host/text/TextGenerationSettings.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_HorizontalWrapMode::reg(lua_State* state) {
    using E = Orrin::HorizontalWrapMode;
    Lua::Enum(state, "Orrin.HorizontalWrapMode",
              {
                  {"Wrap", static_cast<lua_Integer>(E::Wrap)},
                  {"Overflow", static_cast<lua_Integer>(E::Overflow)},
              });
}

}  // namespace Dorva
