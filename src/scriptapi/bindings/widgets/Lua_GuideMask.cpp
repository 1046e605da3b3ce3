#include "scriptapi/bindings/widgets/Lua_GuideMask.h"

#include "host/object/RectTransform.h"
#include "host/ui/Graphic.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/guide/GuideMask.h"

namespace Dorva {

void Lua_GuideMask::reg(lua_State* state) {
    using G = GuideMask;
    Lua::Class<G, Orrin::ScriptComponent>(state, "GuideMask")
        .Method("SetTarget", &G::SetTarget)
        .Method("TargetClicked", &G::TargetClicked)
        .Field("target", &G::target)
        .Field("targetArea", &G::targetArea)
        .Field("OnTargetClick", &G::OnTargetClick);
}

}  // namespace Dorva
