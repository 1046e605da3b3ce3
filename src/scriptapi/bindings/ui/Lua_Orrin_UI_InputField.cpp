#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField.h"

#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_InputField::reg(lua_State* state) {
    using Orrin::InputField;
    Lua::Class<InputField, Orrin::Selectable>(state, "Orrin.UI.InputField")
        .Property("text", &InputField::text, &InputField::setText)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Property("textComponent", &InputField::textComponent, &InputField::setTextComponent)
        .Property("placeholder", &InputField::placeholder, &InputField::setPlaceholder)
        .Property("characterLimit", &InputField::characterLimit, &InputField::setCharacterLimit)
        .Property("contentType", &InputField::contentType, &InputField::setContentType)
        .Property("lineType", &InputField::lineType, &InputField::setLineType)
        .Property("inputType", &InputField::inputType, &InputField::setInputType)
        .Property("keyboardType", &InputField::keyboardType, &InputField::setKeyboardType)
        .Property("multiLine", &InputField::multiLine)
        .Property("characterValidation", &InputField::characterValidation,
                  &InputField::setCharacterValidation)
        .Property("asteriskChar", &InputField::asteriskChar, &InputField::setAsteriskChar)
        .Property("readOnly", &InputField::readOnly, &InputField::setReadOnly)
        .Property("caretColor", &InputField::caretColor, &InputField::setCaretColor)
        .Property("selectionColor", &InputField::selectionColor, &InputField::setSelectionColor)
        .Property("caretWidth", &InputField::caretWidth, &InputField::setCaretWidth)
        .Property("caretBlinkRate", &InputField::caretBlinkRate, &InputField::setCaretBlinkRate)
        .Property("caretPosition", &InputField::caretPosition, &InputField::setCaretPosition)
        .Property("selectionAnchorPosition", &InputField::selectionAnchorPosition,
                  &InputField::setSelectionAnchorPosition)
        .Property("selectionFocusPosition", &InputField::selectionFocusPosition,
                  &InputField::setSelectionFocusPosition)
        .Property("compositionString", &InputField::compositionString)
        .Property("isFocused", &InputField::isFocused)
        .Property("onValueChanged", &InputField::onValueChanged)
        .Property("onEndEdit", &InputField::onEndEdit)
        .Property("onSubmit", &InputField::onSubmit)
        .Field("onValidateInput", &InputField::onValidateInput)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("MoveTextStart", &InputField::MoveTextStart)
        .Method("MoveTextEnd", &InputField::MoveTextEnd)
        .Method("ForceLabelUpdate", &InputField::ForceLabelUpdate)
        .Method("ProcessText", &InputField::ProcessText)
        .Method("SetCompositionString", &InputField::SetCompositionString)
        .Property("displayText", &InputField::displayText)
        .Method("OnUpdateSelected", &InputField::OnUpdateSelected)
        .Method("OnPointerClick", &InputField::OnPointerClick)
        .Method("OnSubmit", &InputField::OnSubmit);
}

}  // namespace Dorva
