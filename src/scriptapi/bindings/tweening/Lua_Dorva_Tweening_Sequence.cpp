/*
 * Registers the sequence class with Lua, exposing the calls that place tweens, callbacks and
 * intervals in a sequence.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Sequence.h"

#include "scriptapi/bindings/tweening/TweenForms.h"
#include "ui/widgets/tweening/Sequence.h"

namespace Dorva {

void Lua_Dorva_Tweening_Sequence::reg(lua_State* state) {
    using Tweening::Sequence;
    // Naming `Tween` as the base leaves the shared callbacks and settings to that class's binding,
    // so just the sequence's own members are listed.
    Lua::Class<Sequence, Tweening::Tween>(state, "Dorva.Tweening.Sequence")
        .Method("Append", &Sequence::Append)
        .Method("AppendCallback", &Sequence::AppendCallback)
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Method("Insert", &Sequence::Insert)
        .Method("InsertCallback", &Sequence::InsertCallback)
        .Method("Join", &Sequence::Join)
        .Method("Prepend", &Sequence::Prepend)
        .Method("PrependCallback", &Sequence::PrependCallback)
        .Method("PrependInterval", &Sequence::PrependInterval);
}

}  // namespace Dorva
