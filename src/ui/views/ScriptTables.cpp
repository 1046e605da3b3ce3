/*
 * Fetches one field of a script table through the Lua stack and turns it into a native value. The
 * readers share PushField, which leaves exactly one value on success and none on failure. They
 * note the stack height first and restore it afterwards, so a caller's stack is unchanged.
 */
#include "ui/views/ScriptTables.h"

#include "core/script/DorvaLua.h"
#include "lua/Runtime.h"

namespace Dorva::ScriptTables {

namespace {
/// Pushes the field onto the stack of the script state; false (nothing pushed) without one.
bool PushField(lua_State* L, const Lua::Table& table, const char* field, bool raw) {
    // Covers a missing script state too, so the readers may use L freely once this returns true.
    if (L == nullptr || !table) {
        return false;
    }
    table.ref->Push(L);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    if (raw) {
        // The key goes on top, which moves the table to -2; rawget then swaps the key for the
        // value.
        lua_pushstring(L, field);
        lua_rawget(L, -2);
    } else {
        Lua::GetField(L, -1, field);
    }
    // Takes the table out from under the value, so only the value is left.
    lua_remove(L, -2);
    return true;
}
}  // namespace

std::optional<std::string> Text(const Lua::Table& table, const char* field, bool raw) {
    lua_State* L = DorvaLua::G();
    int top = L ? lua_gettop(L) : 0;
    if (!PushField(L, table, field, raw)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    // Tests the exact type, so a boolean, nil or table gives no text.
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
        text = Lua::ToText(L, -1);
    }
    lua_settop(L, top);
    return text;
}

Lua::Table Table(const Lua::Table& table, const char* field, bool raw) {
    lua_State* L = DorvaLua::G();
    int top = L ? lua_gettop(L) : 0;
    if (!PushField(L, table, field, raw)) {
        return {};
    }
    Lua::Table found;
    if (lua_istable(L, -1)) {
        found.ref = std::make_shared<Lua::ScriptRef>(L, -1);
    }
    lua_settop(L, top);
    return found;
}

bool Has(const Lua::Table& table, const char* field) {
    lua_State* L = DorvaLua::G();
    int top = L ? lua_gettop(L) : 0;
    if (!PushField(L, table, field, false)) {
        return false;
    }
    bool present = !lua_isnil(L, -1);
    lua_settop(L, top);
    return present;
}

Lua::Table ClassOf(const Lua::Table& table) {
    // A raw read, so a "class" field reached through a metatable does not count.
    Lua::Table own = Table(table, "class", true);
    return own ? own : table;
}

}  // namespace Dorva::ScriptTables
