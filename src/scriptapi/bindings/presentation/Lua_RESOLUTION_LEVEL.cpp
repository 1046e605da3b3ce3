/*
 * Publishes the `RESOLUTION_LEVEL` enumerators to Lua as named integers.
 */
#include "scriptapi/bindings/presentation/Lua_RESOLUTION_LEVEL.h"

#include "lua/Class.h"
#include "presentation/render/RESOLUTION_LEVEL.h"

namespace Dorva {

void Lua_RESOLUTION_LEVEL::reg(lua_State* state) {
    // Values are taken from the C++ enumerators, so renumbering them carries over to scripts; a
    // new level still needs its own entry below.
    auto v = [](RESOLUTION_LEVEL level) { return static_cast<lua_Integer>(level); };
    Lua::Enum(state, "RESOLUTION_LEVEL",
              {{"LOW", v(RESOLUTION_LEVEL::LOW)},
               {"MIDDLE", v(RESOLUTION_LEVEL::MIDDLE)},
               {"MIDDLE_TOP", v(RESOLUTION_LEVEL::MIDDLE_TOP)},
               {"HIGH", v(RESOLUTION_LEVEL::HIGH)},
               {"HIGH_TOP", v(RESOLUTION_LEVEL::HIGH_TOP)}});
}

}  // namespace Dorva
