/*
 * Publishes the tween update passes to scripts as a named enumeration.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_UpdateType.h"

#include "lua/Class.h"
#include "ui/widgets/tweening/TweeningEnums.h"

namespace Dorva {

// Which pass of the frame advances a tween.
void Lua_Dorva_Tweening_UpdateType::reg(lua_State* state) {
    // The numbers are cast from the C++ enumerators, so renumbering there carries over by itself,
    // while a new pass needs its own row here.
    Lua::Enum(state, "Dorva.Tweening.UpdateType",
              {{"Normal", static_cast<lua_Integer>(Tweening::UpdateType::Normal)},
               {"Late", static_cast<lua_Integer>(Tweening::UpdateType::Late)},
               {"Fixed", static_cast<lua_Integer>(Tweening::UpdateType::Fixed)}});
}

}  // namespace Dorva
