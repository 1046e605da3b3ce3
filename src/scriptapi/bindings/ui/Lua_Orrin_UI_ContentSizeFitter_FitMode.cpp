#include "scriptapi/bindings/ui/Lua_Orrin_UI_ContentSizeFitter_FitMode.h"

#include "host/ui/ContentSizeFitter.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_ContentSizeFitter_FitMode::reg(lua_State* state) {
    using E = Orrin::ContentSizeFitter::FitMode;
    Lua::Enum(state, "Orrin.UI.ContentSizeFitter.FitMode",
              {
                  {"Unconstrained", static_cast<lua_Integer>(E::Unconstrained)},
                  {"MinSize", static_cast<lua_Integer>(E::MinSize)},
                  {"PreferredSize", static_cast<lua_Integer>(E::PreferredSize)},
              });
}

}  // namespace Dorva
