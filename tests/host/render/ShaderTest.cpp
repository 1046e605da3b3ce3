/*
 * Checks shader source text from parsing to painted pixels. The fixture makes a 16 x 16 target
 * current, sets identity matrices and clears to opaque blue, so a pixel that is still blue was not
 * painted. Drawing tests build a material from a few lines of source, draw quads over part or all
 * of the target and read single pixels back. The parser tests draw nothing and look at error
 * texts, names, tags and pass numbers instead.
 */
#include "DrawHelpers.h"
#include "RenderFixture.h"

#include "base/Error.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"

using namespace Orrin;

namespace {

class ShaderTest : public RenderTest {
protected:
    ShaderTest() {
        // The base constructor has already run and set the context provider, which must be in
        // place before the first render texture or draw call.
        target = RenderTexture::Create(16, 16, 24);
        Graphics::SetRenderTarget(target.Get());
        Graphics::SetView(glm::mat4(1.0f), glm::mat4(1.0f), {}, 0.3f, 1000.0f);
        Graphics::Clear(true, true, Color{0, 0, 1, 1});
    }

    // The range -1 to 1 spans 16 pixels, so a quad that ends at x = 0 covers columns 0 to 7. That
    // is why tests with two halves sample at columns 4 and 12.
    void Draw(Material& material, float x0 = -1, float y0 = -1, float x1 = 1, float y1 = 1) {
        auto quad = ClipQuad(x0, y0, x1, y1);
        Graphics::DrawMesh(*quad, glm::mat4(1.0f), material);
    }

    Shared<Material> Make(const std::string& header, const std::string& uniforms,
                          const std::string& body) {
        return Material::Create(Shader::Create(FlatShader(header, uniforms, body), "flat.shader"));
    }

    Shared<RenderTexture> target;
};

}  // namespace

TEST_F(ShaderTest, BlendingMixesWithWhatIsThere) {
    auto material = Make("pass\nblend SrcAlpha OneMinusSrcAlpha\nzwrite off", "",
                         "color = vec4(1.0, 0.0, 0.0, 0.5);");
    Draw(*material);
    // Half red over opaque blue gives 0.5 in both channels. Alpha goes through the same factors:
    // 0.5 * 0.5 + 1 * 0.5 = 0.75, or 191.
    EXPECT_TRUE(Near(PixelAt(8, 8), {128, 0, 128, 191}));

    auto additive =
        Make("pass\nblend One One\nzwrite off", "", "color = vec4(0.0, 0.25, 0.0, 0.0);");
    Draw(*additive);
    // This draw adds to the result of the first one: 0.25 of green is 64, and its zero alpha
    // leaves 191 as it was.
    EXPECT_TRUE(Near(PixelAt(8, 8), {128, 64, 128, 191}));
}

TEST_F(ShaderTest, StencilLimitsALaterPassToWhatAnEarlierOneMarked) {
    // The first pass marks the left half without writing colour; the second paints where marked.
    auto material = Make(
        "pass\ncolormask 0\nstencil ref 1 comp always pass replace\n"
        "vertex\nvoid main() { gl_Position = vec4(orrin_Vertex.x * 0.5 - 0.5, "
        "orrin_Vertex.y, 0.0, 1.0); }\nfragment\nout vec4 color;\n"
        "void main() { color = vec4(1.0); }\nend\n"
        "pass\nztest always\nstencil ref 1 comp equal",
        "", "color = vec4(0.0, 1.0, 0.0, 1.0);");
    Draw(*material);
    EXPECT_TRUE(Near(PixelAt(3, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(12, 8), {0, 0, 255, 255}));
}

TEST_F(ShaderTest, DepthTestKeepsTheNearerSurface) {
    auto red = Make("pass", "", "color = vec4(1.0, 0.0, 0.0, 1.0);");
    auto green = Make("pass", "", "color = vec4(0.0, 1.0, 0.0, 1.0);");
    auto nearQuad = ClipQuad(-1, -1, 1, 1, -0.5f);
    auto farQuad = ClipQuad(-1, -1, 1, 1, 0.5f);
    // The near quad goes first on purpose: without a depth test the later green one would cover
    // it.
    Graphics::DrawMesh(*nearQuad, glm::mat4(1.0f), *red);
    Graphics::DrawMesh(*farQuad, glm::mat4(1.0f), *green);
    EXPECT_TRUE(Near(PixelAt(8, 8), {255, 0, 0, 255}));
}

TEST_F(ShaderTest, MaterialValuesWinOverGlobalsAndGlobalsOverDefaults) {
    const std::string header = "property _Tint color 0 0 0 1\npass";
    const std::string uniforms = "uniform vec4 _Tint;";
    auto own = Make(header, uniforms, "color = _Tint;");
    // Both materials share one shader, but only the first has a value of its own, so any
    // difference between them comes from the lookup order.
    auto unset = Material::Create(own->shader());
    own->SetColor("_Tint", {1, 0, 0, 1});

    Draw(*unset, -1, -1, 0, 1);
    EXPECT_TRUE(Near(PixelAt(4, 8), {0, 0, 0, 255})) << "the shader's default";

    // Set after the first draw, because from here on the unset material shows the global and no
    // longer the default. The left half is then painted again at the same depth, which relies on
    // the default depth test letting equal depths through.
    Shader::SetGlobalColor("_Tint", {0, 1, 0, 1});
    Draw(*own, -1, -1, 0, 1);
    Draw(*unset, 0, -1, 1, 1);
    EXPECT_TRUE(Near(PixelAt(4, 8), {255, 0, 0, 255})) << "the material's value";
    EXPECT_TRUE(Near(PixelAt(12, 8), {0, 255, 0, 255})) << "the global";
}

TEST_F(ShaderTest, PropertyBlockOverridesForOneDrawOnly) {
    auto material =
        Make("property _Tint color 1 0 0 1\npass", "uniform vec4 _Tint;", "color = _Tint;");
    MaterialPropertyBlock block;
    block.SetColor("_Tint", {0, 1, 0, 1});
    auto left = ClipQuad(-1, -1, 0, 1);
    auto right = ClipQuad(0, -1, 1, 1);
    Graphics::DrawMesh(*left, glm::mat4(1.0f), *material, 0, -1, &block);
    // The same material is drawn again straight after the block was used, so a green right half
    // would mean the override had stuck to the material or the shader.
    Graphics::DrawMesh(*right, glm::mat4(1.0f), *material);
    EXPECT_TRUE(Near(PixelAt(4, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(12, 8), {255, 0, 0, 255}));
}

TEST_F(ShaderTest, KeywordsChooseAVariantFromMaterialOrGlobals) {
    // The lone underscore in the set stands for no keyword, which is the variant the first case
    // expects: white.
    auto material = Make("keywords _ TINT_RED TINT_GREEN\npass", "",
                         "#if defined(TINT_RED)\ncolor = vec4(1, 0, 0, 1);\n"
                         "#elif defined(TINT_GREEN)\ncolor = vec4(0, 1, 0, 1);\n"
                         "#else\ncolor = vec4(1, 1, 1, 1);\n#endif");
    struct Case {
        const char* material;
        const char* global;
        Color32 expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, {255, 255, 255, 255}},
        {"TINT_GREEN", nullptr, {0, 255, 0, 255}},
        {nullptr, "TINT_RED", {255, 0, 0, 255}},
        // The first keyword of the set that is on, whoever switched it on.
        {"TINT_GREEN", "TINT_RED", {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // Keywords are switched on in a copy, so one case leaves nothing behind in the material
        // the next case starts from.
        auto copy = Material::Create(*material);
        if (c.material) {
            copy->EnableKeyword(c.material);
        }
        if (c.global) {
            Shader::EnableKeyword(c.global);
        }
        Draw(*copy);
        EXPECT_TRUE(Near(PixelAt(8, 8), c.expected))
            << (c.material ? c.material : "-") << " / " << (c.global ? c.global : "-");
        // Global keywords outlive the material; left on, TINT_RED would decide the cases that
        // follow.
        if (c.global) {
            Shader::DisableKeyword(c.global);
        }
    }
}

TEST_F(ShaderTest, CompileFailureIsLoggedOnceWithFileAndLineAndDrawsTheErrorColour) {
    auto shader = Shader::Create(
        "shader Test/Broken\npass\nvertex\n"
        "void main() { gl_Position = vec4(orrin_Vertex, 1.0); }\n"
        "fragment\nout vec4 color;\nvoid main() {\n"
        "    color = vec4(undeclared);\n}\nend\n",
        "broken.shader");
    // Broken GLSL does not make Shader::Create throw, unlike the mistakes in the next test; it
    // shows up as a log line and a replacement colour.
    auto material = Material::Create(shader);
    Draw(*material);
    Draw(*material);
    // Two draws must leave one entry. This is an ASSERT because the next line indexes the list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.shader:8:"), std::string::npos) << errors[0];
    EXPECT_TRUE(Near(PixelAt(8, 8), {255, 0, 255, 255}));
    EXPECT_FALSE(shader->isSupported());
}

TEST_F(ShaderTest, MistakesInTheSourceNameFileAndLine) {
    struct Case {
        const char* source;
        const char* where;
    };
    // The first two mistakes are about something absent, so their messages are matched without a
    // line number. The others must name the line where the reader stopped, counted from 1.
    const Case cases[] = {
        {"pass\nvertex\nfragment\nend\n", "no \"shader\" line"},
        {"shader A\n", "no pass"},
        {"shader A\npass\nblend Sideways One\n", "bad.shader:3: unknown blend factor"},
        {"shader A\nproperty _C color 1 2\n", "bad.shader:2: a colour or vector"},
        {"shader A\nproperty _T texture purple\n", "bad.shader:2: unknown default texture"},
        {"shader A\npass\nstencil ref 300\n", "bad.shader:3:"},
        {"shader A\npass\nvertex\nvoid main() {}\n", "bad.shader:4: the vertex code has no"},
        {"shader A\nqueue Sometimes\n", "bad.shader:2: unknown render queue"},
        {"shader A\nzwrite on\n", "bad.shader:2: \"zwrite\" belongs inside a pass"},
    };
    for (const Case& c : cases) {
        try {
            Shader::Create(c.source, "bad.shader");
            // Reached only when Create accepted the bad source; a throw jumps past it.
            ADD_FAILURE() << c.source;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Format);
            EXPECT_NE(e.message().find(c.where), std::string::npos) << e.message();
        }
    }
}

TEST_F(ShaderTest, ShadersAreFoundByNameAndDeclareTagsQueueAndPasses) {
    auto shader = Shader::Create(
        "shader Test/Tagged\nqueue Transparent+5\ntag RenderType Fade\n"
        "pass Base\ntag LightMode Forward\nvertex\nfragment\nend\n"
        "pass Outline\nvertex\nfragment\nend\n",
        "tagged.shader");
    EXPECT_EQ(Shader::Find("Test/Tagged"), shader);
    // The queue is a named base plus an offset: Transparent is 3000, and +5 makes 3005.
    EXPECT_EQ(shader->renderQueue(), 3005);
    EXPECT_EQ(shader->passCount(), 2);
    // Passes are numbered from 0 in source order, so the second one is 1.
    EXPECT_EQ(shader->FindPass("Outline"), 1);
    EXPECT_EQ(shader->GetTag("LightMode", 0), "Forward");
    // RenderType is declared before the first pass, so it belongs to the whole shader and can be
    // read through pass 1, which has no tags of its own.
    EXPECT_EQ(shader->GetTag("RenderType", 1), "Fade");
    EXPECT_TRUE(Shader::Find("Orrin/Lit"));
    EXPECT_FALSE(Shader::Find("Nowhere/Nothing"));
    // The test still holds its handle here, so it is the destruction that takes the name out of
    // the lookup, not the last reference going away.
    Object::DestroyImmediate(shader.Get());
    EXPECT_FALSE(Shader::Find("Test/Tagged"));
}

TEST_F(ShaderTest, BuiltInValuesReachShaders) {
    auto texture = Texture2D::Create(8, 4, TextureFormat::RGBA32, false);
    auto material = Make("property _MainTex texture\npass",
                         "uniform vec4 _MainTex_TexelSize; uniform sampler2D _MainTex;",
                         "color = vec4(orrin_Time.y / 10.0, _MainTex_TexelSize.z / 10.0, "
                         "orrin_DepthParams.x, orrin_ScreenSize.x / 100.0);");
    material->setMainTexture(texture);
    Graphics::SetTime(5.0f);
    Draw(*material);
    // Each channel carries one value: time 5 / 10 gives 128, texture width 8 / 10 gives 204, the
    // near plane 0.3 from the fixture's SetView gives 77, and target width 16 / 100 gives 41.
    EXPECT_TRUE(Near(PixelAt(8, 8), {128, 204, 77, 41}));
}
