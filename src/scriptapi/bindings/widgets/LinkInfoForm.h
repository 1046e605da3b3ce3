#pragma once
// How a link record reaches scripts.
#include "host/text/LinkMarkup.h"
#include "lua/Stack.h"

#include <string>

namespace Lua {

/// A link record reaches a script as a table of its fields (empty texts and zeros for none).
template <>
struct Convert<Orrin::LinkInfo> {
    static void Push(lua_State* L, const Orrin::LinkInfo& link) {
        lua_createtable(L, 0, 4);
        Convert<std::string>::Push(L, link.linkId);
        lua_setfield(L, -2, "linkId");
        Convert<std::string>::Push(L, link.linkText);
        lua_setfield(L, -2, "linkText");
        lua_pushinteger(L, link.linkTextfirstCharacterIndex);
        lua_setfield(L, -2, "linkTextfirstCharacterIndex");
        lua_pushinteger(L, link.linkTextLength);
        lua_setfield(L, -2, "linkTextLength");
    }
};

}  // namespace Lua
