/*
 * Exposes TextLinkHelper to Lua as a script component whose one scripted member is its link
 * callback.
 */
#include "scriptapi/bindings/widgets/Lua_TextLinkHelper.h"

#include "host/ui/TextLabel.h"
#include "lua/Class.h"
#include "scriptapi/bindings/text/TextTypes.h"
#include "ui/widgets/text/TextLinkHelper.h"

namespace Dorva {

void Lua_TextLinkHelper::reg(lua_State* state) {
    // Only a setter is supplied for onLink, so scripts can install a callback but not read it
    // back. The callback arrives by value and is moved in, replacing the one held before.
    Lua::Class<TextLinkHelper, Orrin::ScriptComponent>(state, "TextLinkHelper")
        .WriteOnly(
            "onLink", +[](TextLinkHelper& helper, TextLinkHelper::OnTextLink callback) {
                helper.onLink = std::move(callback);
            });
}

}  // namespace Dorva
