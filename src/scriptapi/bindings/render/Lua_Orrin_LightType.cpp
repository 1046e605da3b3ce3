/*
 * Publishes the light kinds to Lua as integers cast from the C++ enumerators, the values behind
 * the light's `type` property.
 */
#include "scriptapi/bindings/render/Lua_Orrin_LightType.h"

#include "host/render/Light.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_LightType::reg(lua_State* state) {
    using E = Orrin::LightType;
    Lua::Enum(state, "Orrin.LightType",
              {
                  {"Spot", static_cast<lua_Integer>(E::Spot)},
                  {"Directional", static_cast<lua_Integer>(E::Directional)},
                  {"Point", static_cast<lua_Integer>(E::Point)},
              });
}

}  // namespace Dorva
