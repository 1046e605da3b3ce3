/*
 * Publishes the light shadow modes to Lua as integers cast from the C++ enumerators, the values
 * behind the light's `shadows` property.
 */
#include "scriptapi/bindings/render/Lua_Orrin_LightShadows.h"

#include "host/render/Light.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_LightShadows::reg(lua_State* state) {
    using E = Orrin::LightShadows;
    Lua::Enum(state, "Orrin.LightShadows",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"Hard", static_cast<lua_Integer>(E::Hard)},
                  {"Soft", static_cast<lua_Integer>(E::Soft)},
              });
}

}  // namespace Dorva
