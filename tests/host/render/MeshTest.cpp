/*
 * Exercises meshes from validation to release on the GPU. Most tests build a quad or primitive,
 * draw it into the fixture's small target and probe a pixel, so a mistake in indices, attributes
 * or winding shows as a wrong colour. Others compare computed normals, or ask GL whether the
 * objects behind a mesh and a shader still exist. The fixture sets target, view and clear before
 * each test body, and a test that needs another camera sets its own view.
 */
#include "DrawHelpers.h"
#include "RenderFixture.h"

#include "base/Error.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/Primitives.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace Orrin;

namespace {

// Identity view and projection let a quad be given directly in clip coordinates; a probed pixel is
// then red where it was drawn and black where it was not.
class MeshTest : public RenderTest {
protected:
    MeshTest() {
        target = RenderTexture::Create(16, 16, 24);
        Graphics::SetRenderTarget(target.Get());
        Graphics::SetView(glm::mat4(1.0f), glm::mat4(1.0f), {}, 0.3f, 1000.0f);
        Graphics::Clear(true, true, Color::Black());
        red = Material::Create(Shader::Find("Orrin/Unlit"));
        red->setColor({1, 0, 0, 1});
    }
    // Held for the whole test, because SetRenderTarget is handed only a raw pointer.
    Shared<RenderTexture> target;
    Shared<Material> red;
};

}  // namespace

TEST_F(MeshTest, BadIndicesAndAttributesAreRefusedAndLeaveTheMeshAsItWas) {
    auto mesh = ClipQuad(-1, -1, 1, 1);
    // The quad's vertices are 0 to 3, so 4 is one past the end.
    const std::uint32_t past[] = {0, 1, 4};
    // A triangle list needs a multiple of three indices.
    const std::uint32_t partial[] = {0, 1};
    const int negative[] = {0, -1, 2};
    const Vector3 fewer[] = {{0, 0, 0}, {1, 1, 0}};
    const Vector2 uvs[] = {{0, 0}};
    EXPECT_THROW(mesh->setTriangles(std::span<const std::uint32_t>(past)), Error);
    EXPECT_THROW(mesh->setTriangles(std::span<const std::uint32_t>(partial)), Error);
    EXPECT_THROW(mesh->setTriangles(std::span<const int>(negative)), Error);
    EXPECT_THROW(mesh->SetIndices(past, MeshTopology::Triangles, 1), Error);
    // Two vertices would leave the quad's indices 2 and 3 pointing at nothing.
    EXPECT_THROW(mesh->setVertices(fewer), Error);
    // One UV for four vertices: the counts have to match.
    EXPECT_THROW(mesh->setUv(uvs), Error);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    // The counts alone would not show damaged contents, so the quad is drawn as well.
    Graphics::DrawMesh(*mesh, glm::mat4(1.0f), *red);
    EXPECT_TRUE(Near(PixelAt(8, 8), {255, 0, 0, 255}));
}

TEST_F(MeshTest, SubMeshesDrawApartAndWideIndicesReachFarVertices) {
    // 70,000 vertices: the quad that is drawn uses the last four.
    constexpr int kCount = 70000;
    // The filler sits at (5, 5), outside the clip volume, so drawing it by mistake leaves no red.
    std::vector<Vector3> vertices(kCount, Vector3{5, 5, 0});
    vertices[kCount - 4] = {-1, -1, 0};
    vertices[kCount - 3] = {-1, 1, 0};
    vertices[kCount - 2] = {0, 1, 0};
    vertices[kCount - 1] = {0, -1, 0};
    auto mesh = Mesh::Create();
    EXPECT_THROW(mesh->setVertices(vertices), Error) << "16-bit indices cannot name them";
    // The format has to be widened before the vertices are set: 16 bits reach index 65535, and the
    // last one here is 69999.
    mesh->setIndexFormat(IndexFormat::UInt32);
    mesh->setVertices(vertices);
    mesh->setSubMeshCount(2);
    const std::uint32_t n = kCount;
    // Cut to 16 bits, n - 4 = 69996 would become 4460, a filler vertex, and the quad would vanish.
    const std::uint32_t left[] = {n - 4, n - 3, n - 2, n - 4, n - 2, n - 1};
    const std::uint32_t far[] = {0, 1, 2};
    // Submesh 1 is filled before submesh 0, so writing the second must not disturb the first.
    mesh->SetIndices(left, MeshTopology::Triangles, 1);
    mesh->SetIndices(far, MeshTopology::Triangles, 0);
    Graphics::DrawMesh(*mesh, glm::mat4(1.0f), *red, 1);
    EXPECT_TRUE(Near(PixelAt(4, 8), {255, 0, 0, 255}));
    // The quad ends at clip x = 0, which is pixel 8, so pixel 12 keeps the clear colour.
    EXPECT_TRUE(Near(PixelAt(12, 8), {0, 0, 0, 255}));
    // Bounds take in the filler vertices too, not just the quad that was drawn.
    EXPECT_EQ(mesh->bounds().max(), (Vector3{5, 5, 0}));
}

TEST_F(MeshTest, VertexColoursAndSecondUvSetReachShaders) {
    auto mesh = ClipQuad(-1, -1, 1, 1);
    std::vector<Color> colors(4, Color{0, 1, 0, 1});
    std::vector<Vector2> uv2(4, Vector2{0.5f, 0.25f});
    mesh->setColors(colors);
    mesh->setUv2(uv2);
    auto material = Material::Create(Shader::Create(
        "shader Test/Attributes\npass\nvertex\nout vec4 tint;\nvoid main() {\n"
        "    tint = orrin_Color * vec4(1.0, 1.0, 1.0, 0.0) + vec4(orrin_UV1.xy, 0.0, 1.0);\n"
        "    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);\n}\n"
        "fragment\nin vec4 tint;\nout vec4 color;\nvoid main() { color = tint; }\nend\n",
        "attributes.shader"));
    Graphics::DrawMesh(*mesh, glm::mat4(1.0f), *material);
    // (0, 1, 0, 0) + (0.5, 0.25, 0, 1) = (0.5, 1.25, 0, 1). Green is clamped to 255 and 0.5 is
    // stored as 128.
    EXPECT_TRUE(Near(PixelAt(8, 8), {128, 255, 0, 255}));
}

TEST_F(MeshTest, RecalculatedNormalsFaceTheViewerOfClockwiseTriangles) {
    auto mesh = ClipQuad(-1, -1, 1, 1);
    mesh->RecalculateNormals();
    for (const Vector3& n : mesh->normals()) {
        // For the first triangle the edges from vertex 0 are (0, 2, 0) and (2, 2, 0); their cross
        // product is (0, 0, -4), which normalizes to -Z.
        EXPECT_EQ(n, (Vector3{0, 0, -1}));
    }
}

TEST_F(MeshTest, PrimitivesShowTheirFrontFacesToTheCamera) {
    // Culling is off and the nearest surface tells whether it faces the camera.
    auto facing = Material::Create(Shader::Create(
        "shader Test/Facing\npass\ncull off\nvertex\n"
        "void main() { gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0); }\n"
        "fragment\nout vec4 color;\n"
        "void main() { color = gl_FrontFacing ? vec4(1, 0, 0, 1) : vec4(0, 1, 0, 1); }\nend\n",
        "facing.shader"));
    glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    struct Case {
        PrimitiveType type;
        glm::vec3 eye;
        glm::vec3 up;
    };
    // Eyes on the Y axis look straight down, so their up vector is +Z: one parallel to the view
    // direction would give lookAtLH no usable basis.
    const Case cases[] = {
        {PrimitiveType::Quad, {0, 0, -3}, {0, 1, 0}},
        {PrimitiveType::Cube, {0, 0, -3}, {0, 1, 0}},
        {PrimitiveType::Cube, {0, 3, 0}, {0, 0, 1}},
        {PrimitiveType::Sphere, {0, 0, -3}, {0, 1, 0}},
        {PrimitiveType::Sphere, {3, 0, 0}, {0, 1, 0}},
        {PrimitiveType::Cylinder, {0, 0, -4}, {0, 1, 0}},
        {PrimitiveType::Cylinder, {0, 5, 0}, {0, 0, 1}},
        {PrimitiveType::Plane, {0, 8, 0}, {0, 0, 1}},
    };
    int index = 0;
    for (const Case& c : cases) {
        auto mesh = Primitives::Create(c.type);
        // A camera's view: its inverse transform with Z negated.
        glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                         glm::lookAtLH(c.eye, glm::vec3(0.0f), c.up);
        // lookAtLH puts what lies ahead at positive Z, while glm::perspective by default looks
        // down negative Z. For the eye at (0, 0, -3) the origin lands at 3, and the flip makes it
        // -3.
        Graphics::SetView(view, projection, c.eye, 0.3f, 100.0f);
        // Clearing depth each time keeps the previous shape from hiding this one. Black also tells
        // a shape that was not drawn from one seen from behind, which is green.
        Graphics::Clear(true, true, Color::Black());
        Graphics::DrawMesh(*mesh, glm::mat4(1.0f), *facing);
        EXPECT_TRUE(Near(PixelAt(8, 8), {255, 0, 0, 255})) << "case " << index;
        ++index;
    }
}

TEST_F(MeshTest, DestroyedAssetsDrawNothing) {
    auto mesh = ClipQuad(-1, -1, 1, 1);
    // A copy, so that destroying it leaves `red` alive for the second draw.
    auto material = Material::Create(*red);
    // Holders keep the memory; what they hold is dead.
    Material* deadMaterial = material.Get();
    Mesh* deadMesh = mesh.Get();
    Object::DestroyImmediate(deadMaterial);
    // Each draw pairs one dead asset with a live one, so the black pixel shows that either alone
    // is enough to stop it.
    Graphics::DrawMesh(*mesh, glm::mat4(1.0f), *deadMaterial);
    Object::DestroyImmediate(deadMesh);
    Graphics::DrawMesh(*deadMesh, glm::mat4(1.0f), *red);
    EXPECT_TRUE(Near(PixelAt(8, 8), {0, 0, 0, 255}));
}

TEST_F(MeshTest, GpuBuffersAndProgramsGoWithTheirAssets) {
    auto mesh = ClipQuad(-1, -1, 1, 1);
    auto shader = Shader::Create(FlatShader("pass", "", "color = vec4(1.0);"), "gone.shader");
    auto material = Material::Create(shader);
    Graphics::DrawMesh(*mesh, glm::mat4(1.0f), *material);
    GLint vertexArray = 0;
    // The draw leaves the mesh's vertex array bound, which is how the test learns its name.
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    unsigned program = shader->Variant(0, {}).program.id;
    // Both must exist now, or the checks for their absence below would prove nothing.
    ASSERT_TRUE(glIsVertexArray(static_cast<GLuint>(vertexArray)));
    ASSERT_TRUE(glIsProgram(program));
    Object::DestroyImmediate(mesh.Get());
    Object::DestroyImmediate(shader.Get());
    // Deleting a bound vertex array unbinds it and frees its name at once, so this needs no
    // further draw, unlike the program.
    EXPECT_FALSE(glIsVertexArray(static_cast<GLuint>(vertexArray)));
    // GL frees a program in use once the next one is in use.
    auto other = ClipQuad(-1, -1, 1, 1);
    Graphics::DrawMesh(*other, glm::mat4(1.0f), *red);
    EXPECT_FALSE(glIsProgram(program));
}
