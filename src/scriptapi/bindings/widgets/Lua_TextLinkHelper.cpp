#include "scriptapi/bindings/widgets/Lua_TextLinkHelper.h"

#include "host/ui/TextLabel.h"
#include "lua/Class.h"
#include "ui/widgets/text/TextLinkHelper.h"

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

namespace Dorva {

void Lua_TextLinkHelper::reg(lua_State* state) {
    Lua::Class<TextLinkHelper, Orrin::ScriptComponent>(state, "TextLinkHelper")
        .WriteOnly(
            "onLink", +[](TextLinkHelper& helper, TextLinkHelper::OnTextLink callback) {
                helper.onLink = std::move(callback);
            });
}

}  // namespace Dorva
