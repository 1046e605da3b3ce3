#include "scriptapi/bindings/text/Lua_Orrin_Text_LineInfo.h"

#include "scriptapi/bindings/text/TextTypes.h"

namespace Dorva {

void Lua_Orrin_Text_LineInfo::reg(lua_State* state) {
    using Info = Orrin::TextLineInfo;
    Lua::Class<Info>(state, "Orrin.Text.LineInfo")
        .Constructor<>()
        .Field("firstCharacterIndex", &Info::firstCharacterIndex)
        .Field("lastCharacterIndex", &Info::lastCharacterIndex)
        .Field("characterCount", &Info::characterCount)
        .Field("lineHeight", &Info::lineHeight)
        .Field("topY", &Info::topY);
}

}  // namespace Dorva
