#include "scriptapi/bindings/core/Lua_Dorva_ClickEventListener.h"

#include "core/framework/ClickEventListener.h"
#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/Delegate.h"

namespace Dorva {

void Lua_Dorva_ClickEventListener::reg(lua_State* state) {
    using L = ClickEventListener;
    Lua::Class<L, Orrin::ScriptComponent>(state, "Dorva.ClickEventListener")
        .Static(
            "Get",
            +[](Orrin::SceneObject* go) -> L* {
                if (go == nullptr) {
                    Orrin::ThrowArgumentNull("go");
                }
                return &L::Get(*go);
            })
        .Event("onClick", &L::onClick);
}

}  // namespace Dorva
