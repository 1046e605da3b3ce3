/*
 * Gathers the registration functions of the engine-listed UI classes into one ordered list.
 * Building the list registers nothing: the caller has to run each entry with its Lua state.
 */
#include "scriptapi/bindings/ui/EngineListed.h"

#include "scriptapi/bindings/ui/Lua_Orrin_BoxCollider2D.h"
#include "scriptapi/bindings/ui/Lua_Orrin_Canvas.h"
#include "scriptapi/bindings/ui/Lua_Orrin_CanvasGroup.h"
#include "scriptapi/bindings/ui/Lua_Orrin_Font.h"
#include "scriptapi/bindings/ui/Lua_Orrin_FontStyle.h"
#include "scriptapi/bindings/ui/Lua_Orrin_HorizontalWrapMode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_RectTransformUtility.h"
#include "scriptapi/bindings/ui/Lua_Orrin_RenderMode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_TextAnchor.h"
#include "scriptapi/bindings/ui/Lua_Orrin_TouchScreenKeyboardType.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_RectOffset.h"
#include "scriptapi/bindings/ui/Lua_Orrin_VerticalWrapMode.h"

namespace Dorva {

// The canvas, canvas group and box collider bindings name the behaviour as their parent class,
// which is why it has to be registered earlier. A binding added to this group reaches callers only
// once its function is listed here.
std::vector<void (*)(lua_State*)> EngineListedUIBindList() {
    return {
        &Lua_Orrin_Font::reg,
        &Lua_Orrin_FontStyle::reg,
        &Lua_Orrin_TextAnchor::reg,
        &Lua_Orrin_HorizontalWrapMode::reg,
        &Lua_Orrin_VerticalWrapMode::reg,
        &Lua_Orrin_Canvas::reg,
        &Lua_Orrin_RenderMode::reg,
        &Lua_Orrin_CanvasGroup::reg,
        &Lua_Orrin_RectTransformUtility::reg,
        &Lua_Orrin_UI_RectOffset::reg,
        &Lua_Orrin_BoxCollider2D::reg,
        &Lua_Orrin_TouchScreenKeyboardType::reg,
    };
}

}  // namespace Dorva
