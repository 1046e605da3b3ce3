#include "scriptapi/bindings/engine/Lua_Orrin_KeyCode.h"

#include "host/platform/KeyCode.h"
#include "lua/Class.h"

#include <string>

namespace Dorva {

namespace {
// Key values stay below this; the table of names is the host's.
constexpr int kLastKey = 1024;
}  // namespace

void Lua_Orrin_KeyCode::reg(lua_State* state) {
    Lua::Enum(state, "Orrin.KeyCode", {});
    for (int code = 0; code < kLastKey; ++code) {
        std::string name(Orrin::KeyCodeName(static_cast<Orrin::KeyCode>(code)));
        if (!name.empty()) {
            Lua::Enum(state, "Orrin.KeyCode", {{name.c_str(), code}});
        }
    }
}

}  // namespace Dorva
