/*
 * Gives scripts three static calls that queue a text element for a layout or graphic rebuild or
 * take it off again, each passing its argument through one null check before the manager sees it.
 */
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextUpdateManager.h"

#include "base/Error.h"
#include "host/ui/Text.h"
#include "host/ui/TextUpdateManager.h"
#include "lua/Class.h"

namespace Dorva {

namespace {

// Turns the pointer into the reference the manager takes. A null is reported as an argument error
// on `element`, not dereferenced, which is why the lambdas below accept a pointer.
Orrin::Text& Checked(Orrin::Text* text) {
    if (text == nullptr) {
        Orrin::ThrowArgumentNull("element");
    }
    return *text;
}

}  // namespace

void Lua_Orrin_Text_TextUpdateManager::reg(lua_State* state) {
    using Orrin::Text;
    using Orrin::TextUpdateManager;
    Lua::Class<TextUpdateManager>(state, "Orrin.Text.TextUpdateManager")
        .Static(
            "RegisterTextElementForLayoutRebuild",
            +[](Text* text) {
                TextUpdateManager::RegisterTextElementForLayoutRebuild(Checked(text));
            })
        .Static(
            "RegisterTextElementForGraphicRebuild",
            +[](Text* text) {
                TextUpdateManager::RegisterTextElementForGraphicRebuild(Checked(text));
            })
        .Static(
            "UnRegisterTextElementForRebuild",
            +[](Text* text) { TextUpdateManager::UnRegisterTextElementForRebuild(Checked(text)); });
}

}  // namespace Dorva
