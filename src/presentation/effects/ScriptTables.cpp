/*
 * Looks up one key of a Lua table and leaves the Lua stack as it was.
 */
#include "presentation/effects/ScriptTables.h"

#include "lua/Lua.h"

namespace Dorva {

std::optional<std::string> TableText(const Lua::Table& table, std::string_view key) {
    if (!table) {
        return std::nullopt;
    }
    lua_State* L = table.ref->mainState();
    int top = lua_gettop(L);
    table.ref->Push(L);
    lua_pushlstring(L, key.data(), key.size());
    // Replaces the key on the stack with its value, without running metamethods.
    lua_rawget(L, -2);
    std::optional<std::string> text;
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
        text = Lua::ToText(L, -1);
    }
    // Drops table and value, whatever the type was.
    lua_settop(L, top);
    return text;
}

}  // namespace Dorva
