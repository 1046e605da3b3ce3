#include "scriptapi/registries/BindDll.h"

#include "scriptapi/bindings/text/Lua_Orrin_TextMesh.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_CharacterInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_FontAsset.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_LineInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_LinkInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextLabel.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextUtilities.h"

namespace Dorva {

std::vector<void (*)(lua_State*)> BindDll::GetBindList() {
    return {
        // Text components: the UI label and the world-space text.
        &Lua_Orrin_Text_TextLabel::reg,
        &Lua_Orrin_TextMesh::reg,
        // Font assets.
        &Lua_Orrin_Text_FontAsset::reg,
        // Text layout information.
        &Lua_Orrin_Text_CharacterInfo::reg,
        &Lua_Orrin_Text_LineInfo::reg,
        &Lua_Orrin_Text_LinkInfo::reg,
        &Lua_Orrin_Text_TextInfo::reg,
        // Utilities.
        &Lua_Orrin_Text_TextUtilities::reg,
    };
}

}  // namespace Dorva
