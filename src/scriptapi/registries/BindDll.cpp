/*
 * Builds the list of functions that bind the text classes to Lua. Building it only gathers
 * addresses: no Lua state is touched until a caller runs the entries in turn, front to back. The
 * binding headers supply the `reg` functions, so a new class needs both its include here and an
 * entry in the list; the include alone binds nothing.
 */
#include "scriptapi/registries/BindDll.h"

#include "scriptapi/bindings/text/Lua_Orrin_TextMesh.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_CharacterInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_FontAsset.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_LineInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_LinkInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInfo.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_CharacterValidation.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_ContentType.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_InputType.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_LineType.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_SelectionEvent.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_TextSelectionEvent.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextLabel.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextUpdateManager.h"
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextUtilities.h"

namespace Dorva {

// The vector is built from the braces on each call, so a caller may change its copy without
// affecting the next one. Its size follows from the entries, 16 at present, and no separate count
// has to be kept in step.
std::vector<void (*)(lua_State*)> BindDll::GetBindList() {
    // Position is the run order. `TextInputField` sits at index 2 and its nested enumerations and
    // events at 3 to 8, so the outer type is registered before the types named under it. Keep that
    // when inserting entries.
    return {
        // Text components: the world-space text, then the UI label.
        &Lua_Orrin_TextMesh::reg,
        &Lua_Orrin_Text_TextLabel::reg,
        // The input field, its enumerations and its events.
        &Lua_Orrin_Text_TextInputField::reg,
        &Lua_Orrin_Text_TextInputField_ContentType::reg,
        &Lua_Orrin_Text_TextInputField_InputType::reg,
        &Lua_Orrin_Text_TextInputField_CharacterValidation::reg,
        &Lua_Orrin_Text_TextInputField_LineType::reg,
        &Lua_Orrin_Text_TextInputField_SelectionEvent::reg,
        &Lua_Orrin_Text_TextInputField_TextSelectionEvent::reg,
        // Font assets.
        &Lua_Orrin_Text_FontAsset::reg,
        // Text layout information.
        &Lua_Orrin_Text_CharacterInfo::reg,
        &Lua_Orrin_Text_LineInfo::reg,
        &Lua_Orrin_Text_LinkInfo::reg,
        &Lua_Orrin_Text_TextInfo::reg,
        // Update managers and utilities.
        &Lua_Orrin_Text_TextUpdateManager::reg,
        &Lua_Orrin_Text_TextUtilities::reg,
    };
}

}  // namespace Dorva
