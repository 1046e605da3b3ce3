#include "scriptapi/bindings/ui/Lua_Orrin_UI_VertexHelper.h"

#include "base/math/Color32.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

// Scripts build or inspect a mesh with it; positions, colours and the first texture coordinate
// cross, colours as floating-point colours.
void Lua_Orrin_UI_VertexHelper::reg(lua_State* state) {
    using Orrin::VertexHelper;
    Lua::Class<VertexHelper>(state, "Orrin.UI.VertexHelper")
        .Constructor<>()
        .Method("Clear", &VertexHelper::Clear)
        .Property("currentVertCount", &VertexHelper::currentVertCount)
        .Property("currentIndexCount", &VertexHelper::currentIndexCount)
        .Method(
            "AddVert", +[](VertexHelper& h, Orrin::Vector3 position, Orrin::Color color,
                           Orrin::Vector2 uv0) { h.AddVert(position, color.ToColor32(), uv0); })
        .Method("AddTriangle", &VertexHelper::AddTriangle);
}

}  // namespace Dorva
