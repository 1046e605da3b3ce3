#pragma once
// How the SDK's records and the sharing classes cross to scripts: the server records by value,
// the sharing records through a shared holder.
#include "lua/Class.h"
#include "lua/OptionalList.h"
#include "services/DorvaSDKTypes.h"
#include "services/Share.h"

#include <map>
#include <string>

namespace Lua {

template <>
struct IsValueType<Dorva::External::Server> : std::true_type {};
template <>
struct IsValueType<Dorva::External::ServerRoleInfo> : std::true_type {};
template <>
struct Convert<Dorva::External::Server> : ValueForm<Dorva::External::Server> {};
template <>
struct Convert<Dorva::External::ServerRoleInfo> : ValueForm<Dorva::External::ServerRoleInfo> {};
template <>
struct IsSharedType<Dorva::External::ShareContent> : std::true_type {};
template <>
struct IsSharedType<Dorva::External::ErrorCode> : std::true_type {};

/// A map of texts from a script table of texts (nil for an empty map).
template <>
struct Convert<std::map<std::string, std::string>> {
    static std::map<std::string, std::string> Check(lua_State* L, int i) {
        std::map<std::string, std::string> out;
        if (lua_isnoneornil(L, i)) {
            return out;
        }
        if (!lua_istable(L, i)) {
            ThrowArgType(i, "table");
        }
        int at = lua_absindex(L, i);
        lua_pushnil(L);
        while (lua_next(L, at) != 0) {
            auto key = ToText(L, -2);
            auto value = ToText(L, -1);
            if (key) {
                out[*key] = value.value_or("");
            }
            lua_pop(L, 1);
        }
        return out;
    }
    static void Push(lua_State* L, const std::map<std::string, std::string>& v) {
        lua_createtable(L, 0, static_cast<int>(v.size()));
        for (const auto& [key, value] : v) {
            lua_pushlstring(L, value.data(), value.size());
            lua_setfield(L, -2, key.c_str());
        }
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

}  // namespace Lua
