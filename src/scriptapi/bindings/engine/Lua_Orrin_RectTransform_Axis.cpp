#include "scriptapi/bindings/engine/Lua_Orrin_RectTransform_Axis.h"

#include "host/object/RectTransform.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_RectTransform_Axis::reg(lua_State* state) {
    using E = Orrin::RectTransform::Axis;
    Lua::Enum(state, "Orrin.RectTransform.Axis",
              {
                  {"Horizontal", static_cast<lua_Integer>(E::Horizontal)},
                  {"Vertical", static_cast<lua_Integer>(E::Vertical)},
              });
}

}  // namespace Dorva
