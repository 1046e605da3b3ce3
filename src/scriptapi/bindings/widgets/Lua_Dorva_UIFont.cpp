#include "scriptapi/bindings/widgets/Lua_Dorva_UIFont.h"

#include "host/text/Font.h"
#include "lua/Class.h"
#include "ui/widgets/text/UIFont.h"

namespace Dorva {

void Lua_Dorva_UIFont::reg(lua_State* state) {
    Lua::Class<UIFont, Orrin::ScriptComponent>(state, "Dorva.UIFont")
        .Field("replacement", &UIFont::replacement);
}

}  // namespace Dorva
