#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInfo.h"

#include "scriptapi/bindings/text/TextTypes.h"

namespace Dorva {

void Lua_Orrin_Text_TextInfo::reg(lua_State* state) {
    using Info = Orrin::TextInfo;
    Lua::Class<Info>(state, "Orrin.Text.TextInfo")
        .Constructor<>()
        .Field("characterCount", &Info::characterCount)
        .Field("lineCount", &Info::lineCount)
        .Field("linkCount", &Info::linkCount)
        .Field("characterInfo", &Info::characterInfo)
        .Field("lineInfo", &Info::lineInfo)
        .Field("linkInfo", &Info::linkInfo);
}

}  // namespace Dorva
