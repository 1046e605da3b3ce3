#include "scriptapi/bindings/core/Lua_HelpCollider.h"

#include "core/forwarding/HelpCollider.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_HelpCollider::reg(lua_State* state) {
    Lua::Class<HelpCollider, Orrin::ScriptComponent>(state, "HelpCollider")
        .Method("SetData", &HelpCollider::SetData)
        .Method("IsInCollider", &HelpCollider::IsInCollider)
        .Method("Awkae", &HelpCollider::Awkae);
}

}  // namespace Dorva
