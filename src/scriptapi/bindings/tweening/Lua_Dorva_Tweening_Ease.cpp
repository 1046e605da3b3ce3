/*
 * Publishes the easing curves to Lua as the enum `Dorva.Tweening.Ease`: a linear curve, ten
 * families with in, out and in-out variants, and four flash curves. Scripts hand these values to
 * the `SetEase` forms of the tween binding, which take the same C++ enum.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Ease.h"

#include "lua/Class.h"
#include "ui/widgets/tweening/TweeningEnums.h"

namespace Dorva {

// Easing curves; there is no value 0.
void Lua_Dorva_Tweening_Ease::reg(lua_State* state) {
    // Each row pairs the script's name with the enumerator's own number, so the order of the rows
    // has no effect on the values and renumbering the C++ enum needs no edit here. The names are
    // plain strings, however, and the compiler does not compare them with the enumerator beside
    // them: a row pairing "SineIn" with `SineOut` would build and give scripts the wrong curve. A
    // curve added to the C++ enum stays invisible to scripts under this name until it gets a row.
    // The cast supplies the integer type that the list holds.
    Lua::Enum(state, "Dorva.Tweening.Ease",
              {{"Linear", static_cast<lua_Integer>(Tweening::Ease::Linear)},
               {"SineIn", static_cast<lua_Integer>(Tweening::Ease::SineIn)},
               {"SineOut", static_cast<lua_Integer>(Tweening::Ease::SineOut)},
               {"SineInOut", static_cast<lua_Integer>(Tweening::Ease::SineInOut)},
               {"QuadIn", static_cast<lua_Integer>(Tweening::Ease::QuadIn)},
               {"QuadOut", static_cast<lua_Integer>(Tweening::Ease::QuadOut)},
               {"QuadInOut", static_cast<lua_Integer>(Tweening::Ease::QuadInOut)},
               {"CubicIn", static_cast<lua_Integer>(Tweening::Ease::CubicIn)},
               {"CubicOut", static_cast<lua_Integer>(Tweening::Ease::CubicOut)},
               {"CubicInOut", static_cast<lua_Integer>(Tweening::Ease::CubicInOut)},
               {"QuartIn", static_cast<lua_Integer>(Tweening::Ease::QuartIn)},
               {"QuartOut", static_cast<lua_Integer>(Tweening::Ease::QuartOut)},
               {"QuartInOut", static_cast<lua_Integer>(Tweening::Ease::QuartInOut)},
               {"QuintIn", static_cast<lua_Integer>(Tweening::Ease::QuintIn)},
               {"QuintOut", static_cast<lua_Integer>(Tweening::Ease::QuintOut)},
               {"QuintInOut", static_cast<lua_Integer>(Tweening::Ease::QuintInOut)},
               {"ExpoIn", static_cast<lua_Integer>(Tweening::Ease::ExpoIn)},
               {"ExpoOut", static_cast<lua_Integer>(Tweening::Ease::ExpoOut)},
               {"ExpoInOut", static_cast<lua_Integer>(Tweening::Ease::ExpoInOut)},
               {"CircIn", static_cast<lua_Integer>(Tweening::Ease::CircIn)},
               {"CircOut", static_cast<lua_Integer>(Tweening::Ease::CircOut)},
               {"CircInOut", static_cast<lua_Integer>(Tweening::Ease::CircInOut)},
               {"ElasticIn", static_cast<lua_Integer>(Tweening::Ease::ElasticIn)},
               {"ElasticOut", static_cast<lua_Integer>(Tweening::Ease::ElasticOut)},
               {"ElasticInOut", static_cast<lua_Integer>(Tweening::Ease::ElasticInOut)},
               {"BackIn", static_cast<lua_Integer>(Tweening::Ease::BackIn)},
               {"BackOut", static_cast<lua_Integer>(Tweening::Ease::BackOut)},
               {"BackInOut", static_cast<lua_Integer>(Tweening::Ease::BackInOut)},
               {"BounceIn", static_cast<lua_Integer>(Tweening::Ease::BounceIn)},
               {"BounceOut", static_cast<lua_Integer>(Tweening::Ease::BounceOut)},
               {"BounceInOut", static_cast<lua_Integer>(Tweening::Ease::BounceInOut)},
               {"Flash", static_cast<lua_Integer>(Tweening::Ease::Flash)},
               {"FlashIn", static_cast<lua_Integer>(Tweening::Ease::FlashIn)},
               {"FlashOut", static_cast<lua_Integer>(Tweening::Ease::FlashOut)},
               {"FlashInOut", static_cast<lua_Integer>(Tweening::Ease::FlashInOut)}});
}

}  // namespace Dorva
