#pragma once
// Binds a class under the nearest ancestor that scripts already know: the toolkit class it
// derives from once that is bound, else the behaviour base.
#include "host/object/Component.h"
#include "lua/Class.h"

#include <string_view>

namespace Dorva {

template <class T, class Preferred, class Members>
void BindUnderNearest(lua_State* state, std::string_view name, Members members) {
    if (Lua::TryClassFor<Preferred>(state) != nullptr) {
        Lua::Class<T, Preferred> cls(state, name);
        members(cls);
    } else {
        Lua::Class<T, Orrin::Behaviour> cls(state, name);
        members(cls);
    }
}

}  // namespace Dorva
