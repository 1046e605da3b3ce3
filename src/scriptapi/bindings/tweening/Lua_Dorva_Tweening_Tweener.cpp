/*
 * Binds the tweener to scripts as a subclass of the tween, adding a starting-value call that works
 * with or without a relative flag.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Tweener.h"

#include "scriptapi/bindings/tweening/TweenForms.h"
#include "ui/widgets/tweening/Tweener.h"

namespace Dorva {

void Lua_Dorva_Tweening_Tweener::reg(lua_State* state) {
    using Tweening::Tweener;
    // A member pointer carries no default arguments, so the call without a flag needs its own
    // lambda, which leaves the default to C++.
    Lua::Class<Tweener, Tweening::Tween>(state, "Dorva.Tweening.Tweener")
        .Method(
            "From", +[](Tweener& t) { return t.From(); })
        .Method(
            "From", +[](Tweener& t, bool isRelative) { return t.From(isRelative); });
}

}  // namespace Dorva
