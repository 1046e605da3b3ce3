#include "scriptapi/bindings/widgets/Lua_Dorva_UIGradient.h"

#include "host/render/Mesh.h"
#include "lua/Class.h"
#include "ui/widgets/controls/UIGradient.h"

namespace Dorva {

void Lua_Dorva_UIGradient::reg(lua_State* state) {
    Lua::Class<UIGradient, Lua::NearestBound>(state, "Dorva.UIGradient")
        .Field("topColor", &UIGradient::topColor)
        .Field("bottomColor", &UIGradient::bottomColor)
        .Method("Refresh", &UIGradient::Refresh)
        .Method(
            "ModifyMesh", +[](UIGradient& g, Orrin::Mesh& mesh) { g.ModifyMesh(mesh); });
}

}  // namespace Dorva
