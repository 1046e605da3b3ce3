#include "scriptapi/bindings/ui/Lua_Orrin_TouchScreenKeyboardType.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_TouchScreenKeyboardType::reg(lua_State* state) {
    using E = Orrin::TouchScreenKeyboardType;
    Lua::Enum(state, "Orrin.TouchScreenKeyboardType",
              {
                  {"Default", static_cast<lua_Integer>(E::Default)},
                  {"ASCIICapable", static_cast<lua_Integer>(E::ASCIICapable)},
                  {"NumbersAndPunctuation", static_cast<lua_Integer>(E::NumbersAndPunctuation)},
                  {"URL", static_cast<lua_Integer>(E::URL)},
                  {"NumberPad", static_cast<lua_Integer>(E::NumberPad)},
                  {"PhonePad", static_cast<lua_Integer>(E::PhonePad)},
                  {"NamePhonePad", static_cast<lua_Integer>(E::NamePhonePad)},
                  {"EmailAddress", static_cast<lua_Integer>(E::EmailAddress)},
                  {"Social", static_cast<lua_Integer>(E::Social)},
                  {"Search", static_cast<lua_Integer>(E::Search)},
                  {"DecimalPad", static_cast<lua_Integer>(E::DecimalPad)},
              });
}

}  // namespace Dorva
