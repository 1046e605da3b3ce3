/*
 * Builds the geometry and shader text that drawing tests share: a two-triangle quad mesh and a
 * shader source string wrapped around a caller's fragment body.
 */
#include "DrawHelpers.h"

using namespace Orrin;

Shared<Mesh> ClipQuad(float x0, float y0, float x1, float y1, float z) {
    auto mesh = Mesh::Create();
    const Vector3 v[] = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
    const Vector2 uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
    // Vertices go in first, since UV counts and indices are checked against them.
    mesh->setVertices(v);
    mesh->setUv(uv);
    mesh->setTriangles(std::span<const std::uint32_t>(i));
    return mesh;
}

std::string FlatShader(const std::string& header, const std::string& uniforms,
                       const std::string& body) {
    // `uniforms` lands at file scope and `body` inside main, so the body can read both them and
    // `uv`.
    return "shader Test/Flat\n" + header +
           "\nvertex\n"
           "out vec2 uv;\n"
           "void main() { uv = orrin_UV0; gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0); "
           "}\n"
           "fragment\n"
           "in vec2 uv;\n"
           "out vec4 color;\n" +
           uniforms + "\nvoid main() {\n" + body + "\n}\nend\n";
}
