#include "scriptapi/bindings/ui/Lua_Orrin_VerticalWrapMode.h"

#include "host/text/TextGenerationSettings.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_VerticalWrapMode::reg(lua_State* state) {
    using E = Orrin::VerticalWrapMode;
    Lua::Enum(state, "Orrin.VerticalWrapMode",
              {
                  {"Truncate", static_cast<lua_Integer>(E::Truncate)},
                  {"Overflow", static_cast<lua_Integer>(E::Overflow)},
              });
}

}  // namespace Dorva
