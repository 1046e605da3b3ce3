#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_ContentType.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Text_TextInputField_ContentType::reg(lua_State* state) {
    using E = Orrin::InputField::ContentType;
    Lua::Enum(state, "Orrin.Text.TextInputField.ContentType",
              {
                  {"Standard", static_cast<lua_Integer>(E::Standard)},
                  {"Autocorrected", static_cast<lua_Integer>(E::Autocorrected)},
                  {"IntegerNumber", static_cast<lua_Integer>(E::IntegerNumber)},
                  {"DecimalNumber", static_cast<lua_Integer>(E::DecimalNumber)},
                  {"Alphanumeric", static_cast<lua_Integer>(E::Alphanumeric)},
                  {"Name", static_cast<lua_Integer>(E::Name)},
                  {"EmailAddress", static_cast<lua_Integer>(E::EmailAddress)},
                  {"Password", static_cast<lua_Integer>(E::Password)},
                  {"Pin", static_cast<lua_Integer>(E::Pin)},
                  {"Custom", static_cast<lua_Integer>(E::Custom)},
              });
}

}  // namespace Dorva
