#include "scriptapi/bindings/text/Lua_Orrin_Text_CharacterInfo.h"

#include "scriptapi/bindings/text/TextTypes.h"

namespace Dorva {

void Lua_Orrin_Text_CharacterInfo::reg(lua_State* state) {
    using Info = Orrin::TextCharacterInfo;
    Lua::Class<Info>(state, "Orrin.Text.CharacterInfo")
        .Constructor<>()
        .Field("character", &Info::character)
        .Field("index", &Info::index)
        .Field("lineNumber", &Info::lineNumber)
        .Field("origin", &Info::origin)
        .Field("width", &Info::width)
        .Field("isVisible", &Info::isVisible);
}

}  // namespace Dorva
