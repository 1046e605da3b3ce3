#include "scriptapi/bindings/engine/Lua_Orrin_RectTransform_Edge.h"

#include "host/object/RectTransform.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_RectTransform_Edge::reg(lua_State* state) {
    using E = Orrin::RectTransform::Edge;
    Lua::Enum(state, "Orrin.RectTransform.Edge",
              {
                  {"Left", static_cast<lua_Integer>(E::Left)},
                  {"Right", static_cast<lua_Integer>(E::Right)},
                  {"Top", static_cast<lua_Integer>(E::Top)},
                  {"Bottom", static_cast<lua_Integer>(E::Bottom)},
              });
}

}  // namespace Dorva
