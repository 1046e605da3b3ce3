/*
 * Publishes the path modes to Lua as `Dorva.Tweening.PathMode`, numbered by the C++ enum; the
 * `Path` and `LocalPath` forms of `DorvaTween` accept one after the path type.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_PathMode.h"

#include "lua/Class.h"
#include "ui/widgets/tweening/TweeningEnums.h"

namespace Dorva {

// Which plane a path lies in.
void Lua_Dorva_Tweening_PathMode::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.Tweening.PathMode",
              {{"Ignore", static_cast<lua_Integer>(Tweening::PathMode::Ignore)},
               {"Full3D", static_cast<lua_Integer>(Tweening::PathMode::Full3D)},
               {"TopDown2D", static_cast<lua_Integer>(Tweening::PathMode::TopDown2D)},
               {"Sidescroller2D", static_cast<lua_Integer>(Tweening::PathMode::Sidescroller2D)}});
}

}  // namespace Dorva
