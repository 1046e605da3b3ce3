/*
 * Publishes the host input field's line types to Lua as the enum
 * `Orrin.Text.TextInputField.LineType`; the numbers come from the C++ enumerators, so a change
 * there reaches scripts on the next build.
 */
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_LineType.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Text_TextInputField_LineType::reg(lua_State* state) {
    using E = Orrin::InputField::LineType;
    Lua::Enum(state, "Orrin.Text.TextInputField.LineType",
              {
                  {"SingleLine", static_cast<lua_Integer>(E::SingleLine)},
                  {"MultiLineSubmit", static_cast<lua_Integer>(E::MultiLineSubmit)},
                  {"MultiLineNewline", static_cast<lua_Integer>(E::MultiLineNewline)},
              });
}

}  // namespace Dorva
