#include "scriptapi/bindings/engine/Lua_Orrin_Log.h"

#include "host/platform/Log.h"
#include "lua/Class.h"

#include <string>

namespace Dorva {

void Lua_Orrin_Log::reg(lua_State* state) {
    using Orrin::Log;
    Lua::Class<Log>(state, "Orrin.Log")
        .Static(
            "Info", +[](std::string text) { Log::Info(text); })
        .Static(
            "Warning", +[](std::string text) { Log::Warning(text); })
        .Static(
            "Error", +[](std::string text) { Log::Error(text); })
        .StaticProperty("errorCount", &Log::errorCount)
        .StaticProperty("warningCount", &Log::warningCount);
}

}  // namespace Dorva
