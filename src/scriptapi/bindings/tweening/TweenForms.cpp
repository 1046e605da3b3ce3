/*
 * Converts game tweens and engine tween handles between C++ and the Lua stack. Check turns an
 * argument into a value or raises an error, Matches only answers whether it would fit, and Push
 * picks the script class from the object's real type.
 */
#include "scriptapi/bindings/tweening/TweenForms.h"

#include "ui/widgets/tweening/Sequence.h"
#include "ui/widgets/tweening/Tweener.h"

namespace Lua {

using Dorva::Tweening::Tween;

// Null from the object check passes through as no tween; only an existing object of another type
// is an error.
Tween* Convert<Tween*>::Check(lua_State* L, int i) {
    Orrin::Mortal* object = CheckObject(L, i, TryClassFor<Tween>(L), "Dorva.Tweening.Tween");
    auto* handle = dynamic_cast<Tween*>(object);
    if (object != nullptr && handle == nullptr) {
        ThrowArgType(i, "Dorva.Tweening.Tween");
    }
    return handle;
}

void Convert<Tween*>::Push(lua_State* L, Tween* v) {
    const ClassInfo* cls = nullptr;
    // Casting a null pointer gives null, so a null tween falls through both tests to the last
    // line.
    if (dynamic_cast<Dorva::Tweening::Sequence*>(v)) {
        cls = TryClassFor<Dorva::Tweening::Sequence>(L);
    } else if (dynamic_cast<Dorva::Tweening::Tweener*>(v)) {
        cls = TryClassFor<Dorva::Tweening::Tweener>(L);
    }
    // A tween of neither kind, or one whose own class lookup gives null, is pushed under the base
    // class.
    PushObject(L, v, cls ? cls : TryClassFor<Tween>(L));
}

bool Convert<Tween*>::Matches(lua_State* L, int i) {
    return lua_isnil(L, i) || dynamic_cast<Tween*>(TryObject(L, i)) != nullptr;
}

Orrin::TweenHandle Convert<Orrin::TweenHandle>::Check(lua_State* L, int i) {
    // An omitted trailing argument counts as nil here and gives an empty handle.
    if (lua_isnoneornil(L, i)) {
        return {};
    }
    return ValueForm<Orrin::TweenHandle>::Check(L, i);
}

bool Convert<Orrin::TweenHandle>::Matches(lua_State* L, int i) {
    return lua_isnil(L, i) || BoxClass(L, i) == TryClassFor<Orrin::TweenHandle>(L);
}

}  // namespace Lua

namespace Dorva {

void BindLibraryTween(lua_State* state) {
    // No members: scripts hold it and hand it back.
    Lua::Class<Orrin::TweenHandle>(state, "Orrin.__Tween");
}

}  // namespace Dorva
