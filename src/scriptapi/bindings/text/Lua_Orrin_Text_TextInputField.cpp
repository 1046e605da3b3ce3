#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField.h"

#include "host/ui/TextInputField.h"
#include "scriptapi/bindings/render/RenderTypes.h"
#include "scriptapi/bindings/text/TextTypes.h"

namespace Dorva {

// The field's own members; text, caret, content and the toolkit's events come from the
// toolkit's input field.
void Lua_Orrin_Text_TextInputField::reg(lua_State* state) {
    using Orrin::TextInputField;
    Lua::Class<TextInputField, Orrin::InputField>(state, "Orrin.Text.TextInputField")
        .Property("pointSize", &TextInputField::pointSize, &TextInputField::setPointSize)
        .Property("fontAsset", &TextInputField::fontAsset, &TextInputField::setFontAsset)
        .Property("onSelect", &TextInputField::onSelect)
        .Property("onDeselect", &TextInputField::onDeselect)
        .Property("onTextSelection", &TextInputField::onTextSelection)
        .Property("onEndTextSelection", &TextInputField::onEndTextSelection)
        .Method("OnSelect", &TextInputField::OnSelect)
        .Method("OnDeselect", &TextInputField::OnDeselect);
}

}  // namespace Dorva
