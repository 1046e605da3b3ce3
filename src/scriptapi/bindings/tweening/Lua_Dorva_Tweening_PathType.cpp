/*
 * Publishes the two path types to Lua as `Dorva.Tweening.PathType`; `Path` and `LocalPath` of
 * `DorvaTween` accept one right after `d`.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_PathType.h"

#include "lua/Class.h"
#include "ui/widgets/tweening/TweeningEnums.h"

namespace Dorva {

// How a path joins its points.
void Lua_Dorva_Tweening_PathType::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.Tweening.PathType",
              {{"Linear", static_cast<lua_Integer>(Tweening::PathType::Linear)},
               {"CatmullRom", static_cast<lua_Integer>(Tweening::PathType::CatmullRom)}});
}

}  // namespace Dorva
