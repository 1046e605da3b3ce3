/*
 * Both public calls take one path: find the global table by name, then call the method on it. The
 * table is not added to args, so a function that expects itself as first argument must get it from
 * the caller.
 */
#include "core/forwarding/LuaUtil.h"

#include "base/Error.h"
#include "core/script/DorvaLua.h"

#include <string>

namespace Dorva {

namespace {

void CallGlobal(std::string_view name, std::string_view method,
                const std::vector<Orrin::Value>& args) {
    Lua::Table table = DorvaLua::GetTable(name);
    // Stops before the call so that the error names the table that was asked for.
    if (!table) {
        Orrin::ThrowArgument("luaName", "no global script table is called " + std::string(name));
    }
    DorvaLua::CallMethod(table, method, args);
}

}  // namespace

void LuaUtil::CallLuaUIMethod(std::string_view luaUIName, std::string_view method,
                              const std::vector<Orrin::Value>& args) {
    CallGlobal(luaUIName, method, args);
}

void LuaUtil::CallLuaMethod(std::string_view luaName, std::string_view method,
                            const std::vector<Orrin::Value>& args) {
    CallGlobal(luaName, method, args);
}

}  // namespace Dorva
