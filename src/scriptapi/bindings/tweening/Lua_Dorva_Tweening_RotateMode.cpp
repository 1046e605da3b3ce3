/*
 * Publishes the four rotate modes to Lua as `Dorva.Tweening.RotateMode`, with each number read
 * from the C++ enumerator, so the script names stay tied to the host's values even if the enum is
 * renumbered.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_RotateMode.h"

#include "lua/Class.h"
#include "ui/widgets/tweening/TweeningEnums.h"

namespace Dorva {

// How a rotation tween reaches its angles.
void Lua_Dorva_Tweening_RotateMode::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.Tweening.RotateMode",
              {{"Fast", static_cast<lua_Integer>(Tweening::RotateMode::Fast)},
               {"FastBeyond360", static_cast<lua_Integer>(Tweening::RotateMode::FastBeyond360)},
               {"WorldAxisAdd", static_cast<lua_Integer>(Tweening::RotateMode::WorldAxisAdd)},
               {"LocalAxisAdd", static_cast<lua_Integer>(Tweening::RotateMode::LocalAxisAdd)}});
}

}  // namespace Dorva
