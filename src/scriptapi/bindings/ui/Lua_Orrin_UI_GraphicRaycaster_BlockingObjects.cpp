#include "scriptapi/bindings/ui/Lua_Orrin_UI_GraphicRaycaster_BlockingObjects.h"

#include "host/ui/GraphicRaycaster.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_GraphicRaycaster_BlockingObjects::reg(lua_State* state) {
    using E = Orrin::GraphicRaycaster::BlockingObjects;
    Lua::Enum(state, "Orrin.UI.GraphicRaycaster.BlockingObjects",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"TwoD", static_cast<lua_Integer>(E::TwoD)},
                  {"ThreeD", static_cast<lua_Integer>(E::ThreeD)},
                  {"All", static_cast<lua_Integer>(E::All)},
              });
}

}  // namespace Dorva
