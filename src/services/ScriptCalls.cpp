/*
 * Looks up script tables and calls their functions over the current `DorvaLua` state. `Manager`
 * chains the two for the table "SDKManager": `Table` finds it, `Call` checks the function and runs
 * it. The methods that work on the Lua stack note its top first and restore it before they return
 * or raise their own errors, so callers see the stack unchanged.
 */
#include "services/ScriptCalls.h"

#include "base/Error.h"
#include "core/script/DorvaLua.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "lua/Stack.h"

#include "base/text/NumberText.h"

#include <fmt/format.h>

namespace Dorva::External {

bool ScriptCalls::HasScripts() {
    return DorvaLua::G() != nullptr;
}

// For "A.B" the walk starts at the globals, replaces them with A, then A with B, holding one value
// on the stack between steps. A nil at any step gives an empty handle; a step that is neither nil
// nor a table throws.
Lua::Table ScriptCalls::Table(std::string_view name) {
    lua_State* L = DorvaLua::G();
    if (L == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the scripts are not running");
    }
    int top = lua_gettop(L);
    lua_pushglobaltable(L);
    std::size_t start = 0;
    while (true) {
        std::size_t dot = name.find('.', start);
        std::string part(name.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (!lua_istable(L, -1)) {
            lua_settop(L, top);
            Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                         fmt::format("the global {} is not a table", name));
        }
        Lua::GetField(L, -1, part.c_str());
        lua_remove(L, -2);
        if (lua_isnil(L, -1)) {
            lua_settop(L, top);
            return {};
        }
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                     fmt::format("the global {} is not a table", name));
    }
    // The handle is made while the table is still on the stack, before the top is restored.
    Lua::Table table = Lua::Convert<Lua::Table>::Check(L, -1);
    lua_settop(L, top);
    return table;
}

Orrin::Value ScriptCalls::Call(const Lua::Table& table, std::string_view name,
                               const std::vector<Orrin::Value>& args) {
    lua_State* L = DorvaLua::G();
    if (L == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the scripts are not running");
    }
    if (!table) {
        Orrin::ThrowArgumentNull("table");
    }
    int top = lua_gettop(L);
    // Checked up front so that a missing function throws `MissingObject` to the caller, apart from
    // the errors raised while the script runs.
    table.ref->Push(L);
    Lua::GetField(L, -1, std::string(name).c_str());
    bool isFunction = lua_isfunction(L, -1);
    lua_settop(L, top);
    if (!isFunction) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     fmt::format("the script table has no function {}", name));
    }
    try {
        return DorvaLua::CallMethod(table, name, args);
    } catch (const Orrin::Error& error) {
        // Only errors of kind `Script` are absorbed; the rest pass on to the caller.
        if (error.kind() != Orrin::ErrorKind::Script) {
            throw;
        }
        // An error inside the script: reported, and the caller goes on.
        Orrin::Log::Error(error.message());
        return {};
    }
}

namespace {

std::string ScriptText(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) ? "True" : "False";
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) {
                return Orrin::NumberText::ToString(
                    static_cast<std::int64_t>(lua_tointeger(L, index)));
            }
            // The general form of 15 significant digits: 1/3 is "0.333333333333333".
            return Orrin::NumberText::Format(static_cast<double>(lua_tonumber(L, index)), "G15");
        default: {
            std::size_t length = 0;
            // `luaL_tolstring` pushes its result, so the text is copied before the pop. It leaves
            // the value at `index` as it was, which matters for keys, since converting a key in
            // place would confuse `lua_next`.
            const char* text = luaL_tolstring(L, index, &length);
            std::string copy(text, length);
            lua_pop(L, 1);
            return copy;
        }
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ScriptCalls::Pairs(const Lua::Table& table) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!table) {
        return out;
    }
    lua_State* L = DorvaLua::G();
    int top = lua_gettop(L);
    table.ref->Push(L);
    // An absolute index, since the key and value pushed by the loop shift relative ones.
    int at = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, at) != 0) {
        out.emplace_back(ScriptText(L, -2), ScriptText(L, -1));
        // Drops the value and keeps the key, from which `lua_next` goes on.
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    return out;
}

Orrin::Value ScriptCalls::Manager(std::string_view name, const std::vector<Orrin::Value>& args) {
    Lua::Table table = Table("SDKManager");
    if (!table) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject, "there is no script table SDKManager");
    }
    return Call(table, name, args);
}

}  // namespace Dorva::External
