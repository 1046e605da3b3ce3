#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_LineType.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_InputField_LineType::reg(lua_State* state) {
    using E = Orrin::InputField::LineType;
    Lua::Enum(state, "Orrin.UI.InputField.LineType",
              {
                  {"SingleLine", static_cast<lua_Integer>(E::SingleLine)},
                  {"MultiLineSubmit", static_cast<lua_Integer>(E::MultiLineSubmit)},
                  {"MultiLineNewline", static_cast<lua_Integer>(E::MultiLineNewline)},
              });
}

}  // namespace Dorva
