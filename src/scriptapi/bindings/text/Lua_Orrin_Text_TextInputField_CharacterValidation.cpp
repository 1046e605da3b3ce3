#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_CharacterValidation.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Text_TextInputField_CharacterValidation::reg(lua_State* state) {
    using E = Orrin::InputField::CharacterValidation;
    Lua::Enum(state, "Orrin.Text.TextInputField.CharacterValidation",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"Integer", static_cast<lua_Integer>(E::Integer)},
                  {"Decimal", static_cast<lua_Integer>(E::Decimal)},
                  {"Alphanumeric", static_cast<lua_Integer>(E::Alphanumeric)},
                  {"Name", static_cast<lua_Integer>(E::Name)},
                  {"EmailAddress", static_cast<lua_Integer>(E::EmailAddress)},
              });
}

}  // namespace Dorva
