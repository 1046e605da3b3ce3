#include "scriptapi/bindings/ui/Lua_Orrin_UI_AspectRatioFitter_AspectMode.h"

#include "host/ui/ContentSizeFitter.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_AspectRatioFitter_AspectMode::reg(lua_State* state) {
    using E = Orrin::AspectRatioFitter::AspectMode;
    Lua::Enum(state, "Orrin.UI.AspectRatioFitter.AspectMode",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"WidthControlsHeight", static_cast<lua_Integer>(E::WidthControlsHeight)},
                  {"HeightControlsWidth", static_cast<lua_Integer>(E::HeightControlsWidth)},
                  {"FitInParent", static_cast<lua_Integer>(E::FitInParent)},
                  {"EnvelopeParent", static_cast<lua_Integer>(E::EnvelopeParent)},
              });
}

}  // namespace Dorva
