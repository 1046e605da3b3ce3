#include "scriptapi/bindings/ui/Lua_Orrin_FontStyle.h"

#include "host/text/CharacterInfo.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_FontStyle::reg(lua_State* state) {
    using E = Orrin::FontStyle;
    Lua::Enum(state, "Orrin.FontStyle",
              {
                  {"Normal", static_cast<lua_Integer>(E::Normal)},
                  {"Bold", static_cast<lua_Integer>(E::Bold)},
                  {"Italic", static_cast<lua_Integer>(E::Italic)},
                  {"BoldAndItalic", static_cast<lua_Integer>(E::BoldAndItalic)},
              });
}

}  // namespace Dorva
