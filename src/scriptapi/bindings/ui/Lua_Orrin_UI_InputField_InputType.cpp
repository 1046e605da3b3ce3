#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_InputType.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_InputField_InputType::reg(lua_State* state) {
    using E = Orrin::InputField::InputType;
    Lua::Enum(state, "Orrin.UI.InputField.InputType",
              {
                  {"Standard", static_cast<lua_Integer>(E::Standard)},
                  {"AutoCorrect", static_cast<lua_Integer>(E::AutoCorrect)},
                  {"Password", static_cast<lua_Integer>(E::Password)},
              });
}

}  // namespace Dorva
