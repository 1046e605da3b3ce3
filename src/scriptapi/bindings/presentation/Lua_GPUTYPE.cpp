/*
 * Publishes the GPUTYPE enumeration to scripts as a table of names and numbers.
 */
#include "scriptapi/bindings/presentation/Lua_GPUTYPE.h"

#include "lua/Class.h"
#include "presentation/render/GPUTYPE.h"

namespace Dorva {

void Lua_GPUTYPE::reg(lua_State* state) {
    // Taking each number from the native enumerator keeps scripts in step if the values change.
    // The names are listed by hand, though, so a new enumerator stays unknown to scripts until it
    // is added below.
    auto v = [](GPUTYPE type) { return static_cast<lua_Integer>(type); };
    Lua::Enum(state, "GPUTYPE",
              {{"GPU_UNKNOWN", v(GPUTYPE::GPU_UNKNOWN)},
               {"GPU_IMAGINATION_TECHNOLOGIES", v(GPUTYPE::GPU_IMAGINATION_TECHNOLOGIES)},
               {"GPU_APPLE", v(GPUTYPE::GPU_APPLE)},
               {"GPU_APPLE_AX", v(GPUTYPE::GPU_APPLE_AX)},
               {"GPU_NVIDIA", v(GPUTYPE::GPU_NVIDIA)},
               {"GPU_ARM", v(GPUTYPE::GPU_ARM)},
               {"GPU_QUALCOMM", v(GPUTYPE::GPU_QUALCOMM)},
               {"GPU_IMMERSION", v(GPUTYPE::GPU_IMMERSION)},
               {"GPU_VIVANTE", v(GPUTYPE::GPU_VIVANTE)},
               {"GPU_BROADCOM", v(GPUTYPE::GPU_BROADCOM)}});
}

}  // namespace Dorva
