#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasUpdate.h"

#include "host/ui/CanvasUpdateRegistry.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_CanvasUpdate::reg(lua_State* state) {
    using E = Orrin::CanvasUpdate;
    Lua::Enum(state, "Orrin.UI.CanvasUpdate",
              {
                  {"Prelayout", static_cast<lua_Integer>(E::Prelayout)},
                  {"Layout", static_cast<lua_Integer>(E::Layout)},
                  {"PostLayout", static_cast<lua_Integer>(E::PostLayout)},
                  {"PreRender", static_cast<lua_Integer>(E::PreRender)},
                  {"LatePreRender", static_cast<lua_Integer>(E::LatePreRender)},
              });
}

}  // namespace Dorva
