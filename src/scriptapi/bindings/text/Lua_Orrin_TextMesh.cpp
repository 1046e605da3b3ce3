#include "scriptapi/bindings/text/Lua_Orrin_TextMesh.h"

#include "host/render/Mesh.h"
#include "host/text/TextMesh.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_TextMesh::reg(lua_State* state) {
    using Orrin::TextMesh;
    Lua::Class<TextMesh, Orrin::Component>(state, "Orrin.TextMesh")
        .Property("text", &TextMesh::text, &TextMesh::setText)
        .Property("font", &TextMesh::font, &TextMesh::setFont)
        .Property("fontSize", &TextMesh::fontSize, &TextMesh::setFontSize)
        .Property("fontStyle", &TextMesh::fontStyle, &TextMesh::setFontStyle)
        .Property("characterSize", &TextMesh::characterSize, &TextMesh::setCharacterSize)
        .Property("lineSpacing", &TextMesh::lineSpacing, &TextMesh::setLineSpacing)
        .Property("anchor", &TextMesh::anchor, &TextMesh::setAnchor)
        .Property("color", &TextMesh::color, &TextMesh::setColor)
        .Property("richText", &TextMesh::richText, &TextMesh::setRichText)
        .Property(
            "mesh", +[](TextMesh& t) { return t.mesh(); });
}

}  // namespace Dorva
