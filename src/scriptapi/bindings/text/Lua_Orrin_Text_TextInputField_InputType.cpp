/*
 * Publishes the host input field's three input types to Lua as the enum
 * `Orrin.Text.TextInputField.InputType`, with each number taken from the C++ enumerator so that
 * script and host values agree.
 */
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_InputType.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Text_TextInputField_InputType::reg(lua_State* state) {
    using E = Orrin::InputField::InputType;
    Lua::Enum(state, "Orrin.Text.TextInputField.InputType",
              {
                  {"Standard", static_cast<lua_Integer>(E::Standard)},
                  {"AutoCorrect", static_cast<lua_Integer>(E::AutoCorrect)},
                  {"Password", static_cast<lua_Integer>(E::Password)},
              });
}

}  // namespace Dorva
