#include "scriptapi/bindings/ui/Lua_Orrin_TextAnchor.h"

#include "host/text/TextGenerationSettings.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_TextAnchor::reg(lua_State* state) {
    using E = Orrin::TextAnchor;
    Lua::Enum(state, "Orrin.TextAnchor",
              {
                  {"UpperLeft", static_cast<lua_Integer>(E::UpperLeft)},
                  {"UpperCenter", static_cast<lua_Integer>(E::UpperCenter)},
                  {"UpperRight", static_cast<lua_Integer>(E::UpperRight)},
                  {"MiddleLeft", static_cast<lua_Integer>(E::MiddleLeft)},
                  {"MiddleCenter", static_cast<lua_Integer>(E::MiddleCenter)},
                  {"MiddleRight", static_cast<lua_Integer>(E::MiddleRight)},
                  {"LowerLeft", static_cast<lua_Integer>(E::LowerLeft)},
                  {"LowerCenter", static_cast<lua_Integer>(E::LowerCenter)},
                  {"LowerRight", static_cast<lua_Integer>(E::LowerRight)},
              });
}

}  // namespace Dorva
