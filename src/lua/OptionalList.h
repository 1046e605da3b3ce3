#pragma once
// An optional list crosses as a script array, or as nil when it is absent.
#include "lua/Stack.h"

#include <optional>
#include <vector>

namespace Lua {

template <class E>
struct Convert<std::optional<std::vector<E>>> {
    static std::optional<std::vector<E>> Check(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) {
            return std::nullopt;
        }
        return Convert<std::vector<E>>::Check(L, i);
    }
    static void Push(lua_State* L, const std::optional<std::vector<E>>& v) {
        if (!v) {
            lua_pushnil(L);
            return;
        }
        Convert<std::vector<E>>::Push(L, *v);
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

}  // namespace Lua
