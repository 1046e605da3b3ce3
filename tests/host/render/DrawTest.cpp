/*
 * Draws one red unlit quad over a blue clear, then reads back a pixel the quad covers and one it
 * leaves alone.
 */
#include "RenderFixture.h"

#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"

using namespace Orrin;

namespace {

// A quad covering the lower-left quarter of clip space when drawn with identity matrices.
Shared<Mesh> Quad(float x0, float y0, float x1, float y1, float z = 0) {
    auto mesh = Mesh::Create();
    const Vector3 v[] = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
    const Vector2 uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
    mesh->setVertices(v);
    mesh->setUv(uv);
    mesh->setTriangles(std::span<const std::uint32_t>(i));
    return mesh;
}

}  // namespace

TEST_F(RenderTest, UnlitColourReachesTheTarget) {
    auto target = RenderTexture::Create(16, 16, 24);
    // The clear and the draw both act on the current target, so it is set before either.
    Graphics::SetRenderTarget(target.Get());
    Graphics::Clear(true, true, Color{0, 0, 1, 1});
    auto material = Material::Create(Shader::Find("Orrin/Unlit"));
    material->setColor({1, 0, 0, 1});
    auto quad = Quad(-1, -1, 0, 0);
    Graphics::DrawMesh(*quad, glm::mat4(1.0f), *material);
    // Clip -1 to 0 maps to pixels 0 to 7 of 16: (2, 2) is inside the quad, (12, 12) outside.
    EXPECT_TRUE(Near(PixelAt(2, 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(12, 12), {0, 0, 255, 255}));
    // The streamed message is evaluated only on failure, so front() never meets an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
