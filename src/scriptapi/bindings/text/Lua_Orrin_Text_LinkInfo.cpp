#include "scriptapi/bindings/text/Lua_Orrin_Text_LinkInfo.h"

#include "scriptapi/bindings/text/TextTypes.h"

namespace Dorva {

void Lua_Orrin_Text_LinkInfo::reg(lua_State* state) {
    using Orrin::LinkInfo;
    Lua::Class<LinkInfo>(state, "Orrin.Text.LinkInfo")
        .Constructor<>()
        .Field("linkTextfirstCharacterIndex", &LinkInfo::linkTextfirstCharacterIndex)
        .Field("linkTextLength", &LinkInfo::linkTextLength)
        .Method("GetLinkID", &LinkInfo::GetLinkID)
        .Method("GetLinkText", &LinkInfo::GetLinkText);
}

}  // namespace Dorva
