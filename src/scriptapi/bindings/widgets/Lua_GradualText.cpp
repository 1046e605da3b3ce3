#include "scriptapi/bindings/widgets/Lua_GradualText.h"

#include "lua/Class.h"
#include "ui/widgets/motion/GradualText.h"

namespace Dorva {

void Lua_GradualText::reg(lua_State* state) {
    using G = GradualText;
    Lua::Class<G, Orrin::ScriptComponent>(state, "GradualText")
        .Method("SetText", &G::SetText)
        .Field("speed", &G::speed);
}

}  // namespace Dorva
