#include "scriptapi/bindings/ui/Lua_Orrin_UI_UIBehaviour.h"

#include "host/ui/UIBehaviour.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_UIBehaviour::reg(lua_State* state) {
    using Orrin::UIBehaviour;
    Lua::Class<UIBehaviour, Orrin::Behaviour>(state, "Orrin.UI.UIBehaviour")
        .Method("IsActive", &UIBehaviour::IsActive)
        .Method("IsDestroyed", &UIBehaviour::IsDestroyed);
}

}  // namespace Dorva
