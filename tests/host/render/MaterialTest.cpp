/*
 * Checks which state belongs to a material and which is shared. Values, keywords and queue must
 * survive a shader swap and a copy, edits to a copy must not reach its source, and global shader
 * values stay apart from a material's own. One test draws, to show scale and offset reaching the
 * sampled image; the others read back through getters.
 */
#include "DrawHelpers.h"
#include "RenderFixture.h"

#include "base/Error.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/Primitives.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"

using namespace Orrin;

TEST_F(RenderTest, ShaderSwapAndCopyKeepValuesKeywordsAndQueue) {
    auto unlit = Shader::Find("Orrin/Unlit");
    auto material = Material::Create(unlit);
    EXPECT_EQ(material->renderQueue(), 2000);
    EXPECT_EQ(material->color(), Color::White()) << "the shader's default";
    material->setColor({1, 0, 0, 1});
    // Set through a property id here and read by name below, so both must lead to the same value.
    material->SetFloat(Shader::PropertyToID("_Cutoff"), 0.25f);
    material->EnableKeyword("FOG_ON");
    // Differs from the 2000 read above, so a queue that fell back to that default would show.
    material->setRenderQueue(3100);
    material->setMainTextureOffset({0.5f, 0});
    material->setMainTextureScale({2, 3});

    // The swap follows the setters and the copy follows the swap: in the loop the original shows
    // what the swap kept, the copy what copying kept.
    material->setShader(Shader::Find("Orrin/Lit"));
    auto copy = Material::Create(*material);
    for (Material* m : {material.Get(), copy.Get()}) {
        EXPECT_EQ(m->shader(), Shader::Find("Orrin/Lit"));
        EXPECT_EQ(m->color(), (Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0.25f);
        EXPECT_TRUE(m->IsKeywordEnabled("FOG_ON"));
        EXPECT_EQ(m->renderQueue(), 3100);
        EXPECT_EQ(m->mainTextureOffset(), (Vector2{0.5f, 0}));
        EXPECT_EQ(m->mainTextureScale(), (Vector2{2, 3}));
    }
    copy->setColor({0, 1, 0, 1});
    EXPECT_EQ(material->color(), (Color{1, 0, 0, 1})) << "a copy is its own";
    // A queue of 6000 is out of range and throws rather than being clamped.
    EXPECT_THROW(material->setRenderQueue(6000), Error);
}

TEST_F(RenderTest, TextureScaleAndOffsetMoveTheSampledImage) {
    auto texture = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    // Linear filtering would blend red into the left side: at pixel 1, u is about 0.59, short of
    // the green texel's centre at 0.75.
    texture->setFilterMode(FilterMode::Point);
    texture->Apply();
    auto material = Material::Create(Shader::Find("Orrin/Unlit"));
    material->setMainTexture(texture);
    // Sampled u is uv times scale plus offset: 0 to 1 becomes 0.5 to 1, the green half.
    material->setMainTextureOffset({0.5f, 0});
    material->setMainTextureScale({0.5f, 1});  // the whole quad shows the right texel

    auto target = RenderTexture::Create(8, 8, 0);
    Graphics::SetRenderTarget(target.Get());
    Graphics::SetView(glm::mat4(1.0f), glm::mat4(1.0f), {}, 0.3f, 1000.0f);
    auto quad = ClipQuad(-1, -1, 1, 1);
    Graphics::DrawMesh(*quad, glm::mat4(1.0f), *material);
    EXPECT_TRUE(Near(PixelAt(1, 4), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(6, 4), {0, 255, 0, 255}));
}

TEST_F(RenderTest, GlobalsOutliveTheMaterialsThatRead) {
    Shader::SetGlobalFloat("_Strength", 0.5f);
    Shader::EnableKeyword("RAIN_ON");
    {
        auto material = Material::Create(Shader::Find("Orrin/Unlit"));
        // The global is 0.5 at this point, so 0 shows that the getter does not fall back to
        // globals.
        EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.0f) << "a material reads its own";
    }
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Strength"), 0.5f);
    EXPECT_TRUE(Shader::IsKeywordEnabled("RAIN_ON"));
    Shader::DisableKeyword("RAIN_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("RAIN_ON"));
}

TEST_F(RenderTest, AssetsCopiedThroughTheObjectModelAreTheirOwn) {
    auto material = Material::Create(Shader::Find("Orrin/Unlit"));
    material->setName("Stone");
    material->setColor({1, 0, 0, 1});
    // A clone of another type would cast to null, and the ASSERT ends the test before it is
    // dereferenced.
    Shared<Material> copy(dynamic_cast<Material*>(Object::Instantiate(*material)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Stone (Clone)");
    EXPECT_EQ(copy->color(), (Color{1, 0, 0, 1}));
    copy->setColor({0, 1, 0, 1});
    EXPECT_EQ(material->color(), (Color{1, 0, 0, 1}));

    auto mesh = Primitives::Create(PrimitiveType::Cube);
    Shared<Mesh> meshCopy(dynamic_cast<Mesh*>(Object::Instantiate(*mesh)));
    ASSERT_TRUE(meshCopy);
    EXPECT_EQ(meshCopy->vertexCount(), mesh->vertexCount());
    EXPECT_EQ(meshCopy->bounds(), mesh->bounds());
}
