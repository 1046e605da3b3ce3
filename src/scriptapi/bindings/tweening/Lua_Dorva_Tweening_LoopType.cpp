/*
 * Publishes the loop types to Lua as `Dorva.Tweening.LoopType`, numbered by the C++ enum; scripts
 * pass one as the optional second argument of a tween's `SetLoops`.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_LoopType.h"

#include "lua/Class.h"
#include "ui/widgets/tweening/TweeningEnums.h"

namespace Dorva {

// What a loop does when it ends.
void Lua_Dorva_Tweening_LoopType::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.Tweening.LoopType",
              {{"Restart", static_cast<lua_Integer>(Tweening::LoopType::Restart)},
               {"Yoyo", static_cast<lua_Integer>(Tweening::LoopType::Yoyo)},
               {"Incremental", static_cast<lua_Integer>(Tweening::LoopType::Incremental)}});
}

}  // namespace Dorva
