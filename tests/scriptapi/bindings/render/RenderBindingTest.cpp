/*
 * Builds cameras, materials, textures, meshes and sprites from Lua and checks what scripts see, in
 * one case down to the rendered pixels. Longer scripts do their comparisons in Lua and leave the
 * verdicts in globals, which C++ then reads by name. Tables of cases cover refused input and
 * settings that are moved to a supported value. Within a test the order matters, because each step
 * changes the same scene or objects that the next one reads.
 */
#include "RenderScriptFixture.h"

#include "host/render/Graphics.h"

#include <gtest/gtest.h>

#include <utility>

using Dorva::Testing::Near;
using Orrin::Color32;

namespace {

class RenderBindingTest : public Dorva::Testing::RenderScriptFixture {};

// A camera three units in front of a unit cube drawn with the lit shader and a two-texel
// texture (red | blue), lit head-on at half strength with no ambient light, into a 64 x 64
// target cleared to green.
constexpr const char* kScene = R"(
    Orrin.RenderSettings.ambientLight = Orrin.Color(0, 0, 0, 1)
    local tex = Orrin.Texture2D(2, 1, Orrin.TextureFormat.RGBA32, false)
    tex.filterMode = Orrin.FilterMode.Point
    tex:SetPixel(0, 0, Orrin.Color(1, 0, 0, 1))
    tex:SetPixel(1, 0, Orrin.Color(0, 0, 1, 1))
    tex:Apply()
    local material = Orrin.Material(Orrin.Shader.Find('Orrin/Lit'))
    material.mainTexture = tex

    cube = Orrin.SceneObject('cube')
    cube:AddComponent(Orrin.MeshFilter).sharedMesh = Orrin.Primitives.Create(Orrin.PrimitiveType.Cube)
    renderer = cube:AddComponent(Orrin.MeshRenderer)
    renderer.sharedMaterial = material

    light = Orrin.SceneObject('sun'):AddComponent(Orrin.Light)
    light.type = Orrin.LightType.Directional
    light.intensity = 0.5

    local eye = Orrin.SceneObject('eye')
    eye.transform.position = Orrin.Vector3(0, 0, -3)
    camera = eye:AddComponent(Orrin.Camera)
    camera.clearFlags = Orrin.CameraClearFlags.SolidColor
    camera.backgroundColor = Orrin.Color(0, 1, 0, 1)
    target = Orrin.RenderTexture(64, 64, 24)
    camera.targetTexture = target
)";

}  // namespace

TEST_F(RenderBindingTest, AScriptBuiltSceneDrawsLitAndTextured) {
    // The scene's globals (cube, renderer, light, camera, target) outlive this call and are used
    // by the snippets below, while its locals are out of reach once the chunk ends.
    Run(kScene);
    // A hook called with another camera records false, not its name, so a wrong argument fails the
    // check even if the count is right. The functions are globals because removing them later
    // needs the same function values.
    Run("hooks = {}; function pre(c) hooks[#hooks + 1] = c == camera and 'pre' end;"
        "function post(c) hooks[#hooks + 1] = c == camera and 'post' end;"
        "Orrin.Camera.onPreRender = {'+=', pre}; Orrin.Camera.onPostRender = {'+=', post}");
    Run("camera:Render(); Orrin.RenderTexture.active = target");
    EXPECT_TRUE(Eval<bool>("#hooks == 2 and hooks[1] == 'pre' and hooks[2] == 'post'"));
    // Both hooks come off here so that the further Render calls don't run them again.
    Run("Orrin.Camera.onPreRender = {'-=', pre}; Orrin.Camera.onPostRender = {'-=', post}");
    EXPECT_TRUE(Near(PixelAt(2, 2), {0, 255, 0, 255}));
    // The face's two halves carry the two texels, each at half light.
    Color32 left = PixelAt(26, 32);
    // Columns 26 and 38 lie six pixels either side of the centre column 32, one on each half of
    // the face.
    Color32 right = PixelAt(38, 32);
    // Which texel lands on which side is left open: after the swap, left is simply the redder of
    // the two.
    if (left.r < right.r) {
        std::swap(left, right);
    }
    // Half light on a full channel gives 0.5 x 255 = 127.5, so 128 with some tolerance for
    // shading.
    EXPECT_TRUE(Near(left, {128, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(right, {0, 0, 128, 255}, 8));

    // Full light, then the light switched off: only the ambient colour is left.
    Run("light.intensity = 1; camera:Render()");
    // The pixel shows either the red or the blue texel, so the sum of both channels is about 255
    // whichever it is.
    EXPECT_GE(PixelAt(26, 32).r + PixelAt(26, 32).b, 250);
    Run("light.enabled = false; Orrin.RenderSettings.ambientLight = Orrin.Color(0.2, 0.2, 0.2, 1);"
        "camera:Render()");
    // With the light off, the one lit channel keeps the ambient share, 0.2 x 255 = 51.
    EXPECT_NEAR(PixelAt(26, 32).r + PixelAt(26, 32).b, 51, 3);
    // A culling mask without the cube's layer leaves only the background.
    Run("camera.cullingMask = 2; camera:Render()");
    // Mask 2 has only bit 1 set, which selects layer 1, and the cube was never moved there.
    EXPECT_TRUE(Near(PixelAt(32, 32), {0, 255, 0, 255}));

    // Visibility is settled by the frame's drawing.
    Run("camera.cullingMask = -1");
    // A mask of -1 has all bits set, which brings the cube back. A frame must run before isVisible
    // is read, as the direct Render calls don't settle it.
    Frames(1);
    EXPECT_TRUE(Eval<bool>("renderer.isVisible"));
    // The origin is straight ahead of the camera, so it projects to the middle of the 64 pixels,
    // 32, with its distance 3 as z. Feeding that point back must return the origin, a vector of
    // length zero.
    Run("p = camera:WorldToScreenPoint(Orrin.Vector3(0, 0, 0));"
        "w = camera:ScreenToWorldPoint(Orrin.Vector3(32, 32, 3))");
    EXPECT_TRUE(
        Eval<bool>("math.abs(p.x - 32) < 1e-3 and math.abs(p.y - 32) < 1e-3 and "
                   "math.abs(p.z - 3) < 1e-3 and w.magnitude < 1e-3"));
    EXPECT_TRUE(
        Eval<bool>("camera.pixelWidth == 64 and camera.aspect == 1 and "
                   "Orrin.Camera.allCamerasCount == 1"));
}

TEST_F(RenderBindingTest, MaterialsTakeValuesByNameOrIdAndRenderersCopyOnFirstUse) {
    // A value can be stored under a name the shader doesn't declare: _Gloss reads back as 2
    // although HasProperty denies it. _MainTex_ST packs scale and offset, hence (2, 3, 0, 0), and
    // column 3 of the matrix is its translation. Reading r.material gives the renderer its own
    // copy, and a second read returns that same copy, so painting it red leaves m green. The
    // property block holds 5 separately from the material, which stays at 2.
    Run(R"(
        local shader = Orrin.Shader.Find('Orrin/Unlit')
        m = Orrin.Material(shader)
        local id = Orrin.Shader.PropertyToID('_Color')
        m:SetColor(id, Orrin.Color(0, 1, 0, 1))
        byId = m.color == Orrin.Color(0, 1, 0, 1) and m:HasProperty(id)
        m:SetFloat('_Gloss', 2)
        m.mainTextureScale = Orrin.Vector2(2, 3)
        m:EnableKeyword('FOAM_ON')
        m:SetMatrix('_Frame', Orrin.Matrix4x4.TRS(Orrin.Vector3(1, 2, 3), Orrin.Quaternion.identity,
            Orrin.Vector3(1, 1, 1)))
        values = m:GetMatrix('_Frame'):GetColumn(3) == Orrin.Vector4(1, 2, 3, 1)
            and m:GetFloat('_Gloss') == 2 and m:GetVector('_MainTex_ST') == Orrin.Vector4(2, 3, 0, 0)
            and m:IsKeywordEnabled('FOAM_ON') and m.shaderKeywords[1] == 'FOAM_ON'
            and not m:HasProperty('_Gloss') and m.shader == shader

        copy = Orrin.Material(m)
        copied = copy ~= m and copy.color == m.color and copy:IsKeywordEnabled('FOAM_ON')

        Orrin.Shader.SetGlobalVector('_Wind', Orrin.Vector4(1, 2, 3, 4))
        global = Orrin.Shader.GetGlobalVector('_Wind') == Orrin.Vector4(1, 2, 3, 4)

        r = Orrin.SceneObject('box'):AddComponent(Orrin.MeshRenderer)
        r.sharedMaterial = m
        own = r.material
        own.color = Orrin.Color(1, 0, 0, 1)
        owned = own ~= m and r.material == own and m.color == Orrin.Color(0, 1, 0, 1)
            and #r.sharedMaterials == 1 and r.sharedMaterials[1] == own

        local block = Orrin.MaterialPropertyBlock()
        block:SetFloat('_Gloss', 5)
        r:SetPropertyBlock(block)
        local back = Orrin.MaterialPropertyBlock()
        r:GetPropertyBlock(back)
        blocks = back:GetFloat('_Gloss') == 5 and not back.isEmpty and own:GetFloat('_Gloss') == 2
    )");
    // Each name is a Lua global holding one group's verdict, so a failure message tells which
    // group broke.
    for (const char* name : {"byId", "values", "copied", "global", "owned", "blocks"}) {
        EXPECT_TRUE(Eval<bool>(name)) << name;
    }
}

TEST_F(RenderBindingTest, TexturesAndMeshesCrossAsPixelsBytesAndLists) {
    // Pixel lists run row by row and Lua counts from 1, so pixel (1, 2) of a texture 4 wide is
    // entry 2 x 4 + 1 + 1 = 10. Loading the PNG resizes u from 1 x 1 to 4 x 3. Triangle entries
    // keep vertex numbers from 0 even though the list itself starts at 1. The normal is the cross
    // product of edges (0, 1, 0) and (1, 0, 0), which is (0, 0, -1). The text with an embedded
    // zero byte shows that strings cross by length and don't end at the zero.
    Run(R"(
        local t = Orrin.Texture2D(4, 3)
        t:SetPixel(1, 2, Orrin.Color(1, 0, 0, 1))
        t:Apply()
        local png = t:EncodeToPNG()
        local u = Orrin.Texture2D(1, 1)
        u:LoadImage(png)
        image = type(png) == 'string' and png:sub(2, 4) == 'PNG' and u.width == 4 and u.height == 3
            and u:GetPixel(1, 2) == Orrin.Color(1, 0, 0, 1) and u:GetPixel(0, 0).a == 0
        local pixels = u:GetPixels()
        list = #pixels == 12 and pixels[2 * 4 + 2] == Orrin.Color(1, 0, 0, 1)

        mesh = Orrin.Mesh()
        mesh.vertices = {Orrin.Vector3(0, 0, 0), Orrin.Vector3(0, 1, 0), Orrin.Vector3(1, 0, 0)}
        mesh.triangles = {0, 1, 2}
        mesh:RecalculateNormals()
        local w = Orrin.BoneWeight()
        w.boneIndex1 = 3
        w.weight1 = 0.5
        mesh.boneWeights = {w, w, w}
        meshed = mesh.vertexCount == 3 and #mesh.triangles == 3 and mesh.triangles[3] == 2
            and mesh.normals[1] == Orrin.Vector3(0, 0, -1) and mesh.boneWeights[2].boneIndex1 == 3
            and mesh.boneWeights[2].weight1 == 0.5

        local sprite = Orrin.Sprite.Create(u, Orrin.Rect(0, 0, 2, 2), Orrin.Vector2(0, 0), 2)
        local note = Orrin.TextAsset('a\0b')
        texted = note.text == 'a\0b' and note.bytes == 'a\0b'
        sprited = sprite.texture == u and sprite.rect == Orrin.Rect(0, 0, 2, 2) and sprite.pixelsPerUnit == 2
    )");
    for (const char* name : {"image", "list", "meshed", "sprited", "texted"}) {
        EXPECT_TRUE(Eval<bool>(name)) << name;
    }
}

TEST_F(RenderBindingTest, BadInputIsAScriptErrorAndChangesNothing) {
    // The colour buffer is taken before its texture is destroyed, so the script is left holding a
    // handle to something gone, which the SetTargetBuffers case needs.
    Run("t = Orrin.Texture2D(2, 2); mesh = Orrin.Mesh();"
        "mesh.vertices = {Orrin.Vector3(0, 0, 0), Orrin.Vector3(0, 1, 0), Orrin.Vector3(1, 0, 0)};"
        "mesh.triangles = {0, 1, 2}; r = Orrin.SceneObject('r'):AddComponent(Orrin.MeshRenderer);"
        "rt = Orrin.RenderTexture(8, 8, 24); gone = Orrin.RenderTexture(8, 8, 0);"
        "buffer = gone.colorBuffer; Orrin.Object.DestroyImmediate(gone);"
        "cam = Orrin.SceneObject('c'):AddComponent(Orrin.Camera)");
    struct Case {
        const char* code;
        const char* expected;
    };
    // The mesh has 3 vertices, numbered 0 to 2, so index 3 is the first one out of range. NaN
    // compares false with everything, so a bounds check has to be phrased to reject it; the 0/0
    // rows pin that down for the rect and the pivot.
    const Case cases[] = {
        {"Orrin.Texture2D(0, 4)", "size"},
        {"Orrin.Texture2D(4, 100000)", "size"},
        {"Orrin.RenderTexture(-1, 4, 0)", "size"},
        {"t:LoadImage('not an image')", "image"},
        {"mesh.triangles = {0, 1, 3}", "past the 3 vertices"},
        {"mesh.triangles = {0, 1, -1}", "names no vertex"},
        {"mesh:SetTriangles({0, 1, 2}, 4)", ""},
        {"mesh.vertices = {Orrin.Vector3(0, 0, 0), 5}", "element 2"},
        {"Orrin.Sprite.Create(t, Orrin.Rect(0, 0, 3, 3))", "not inside"},
        {"Orrin.Graphics.Blit(nil, rt)", "a live object"},
        {"r:GetPropertyBlock(nil)", "properties"},
        {"cam:SetTargetBuffers(buffer, rt.depthBuffer)", "destroyed"},
        {"t:ReadPixels(Orrin.Rect(0, 0, 1e30, 1e30), 0, 0)", "size"},
        {"Orrin.Camera()", "Can't new this object"},
        {"Orrin.Sprite.Create(t, Orrin.Rect(0/0, 0, 1, 1))", "not inside"},
        {"Orrin.Sprite.Create(t, Orrin.Rect(0, 0, 1, 1), Orrin.Vector2(0/0, 0))", "pivot"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.code);
        // The SetTriangles row expects an empty fragment, which is found in any string, so this
        // check is the one that demands an error there.
        EXPECT_FALSE(error.empty()) << c.code;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.code << " -> " << error;
    }
    // The refused assignments must not have taken effect in part: the mesh still has its first
    // triangle and all three vertices.
    EXPECT_TRUE(Eval<bool>("t.width == 2 and #mesh.triangles == 3 and mesh.vertexCount == 3"));
    // Numbers that are not numbers land on an edge instead of in a pixel index.
    EXPECT_TRUE(Eval<bool>("t:GetPixelBilinear(0/0, 0/0) == t:GetPixel(0, 0)"));
    Run("cam.targetTexture = rt; cam.rect = Orrin.Rect(0/0, 0, 1, 1)");
    // The NaN edge becomes 0 and the view loses its width, while the full height of the 8-pixel
    // target is kept.
    EXPECT_TRUE(Eval<bool>("cam.rect.x == 0 and cam.pixelWidth == 0 and cam.pixelHeight == 8"));
}

TEST_F(RenderBindingTest, ColoursCrossAsWebPageTexts) {
    Run("ok, c = Orrin.ColorUtility.TryParseHtmlString('#FF8000');"
        "bad, d = Orrin.ColorUtility.TryParseHtmlString('#12345')");
    // Hex 80 is 128, so green is 128 / 255 and not exactly one half. Five digits match no colour
    // form, which is reported through the first result and not as a script error.
    EXPECT_TRUE(Eval<bool>("ok and math.abs(c.g - 128 / 255) < 1e-6 and c.b == 0 and not bad"));
    // Blue 0.5 scales to 127.5 and rounds up to 128, written as 80.
    EXPECT_EQ(Eval<std::string>("Orrin.ColorUtility.ToHtmlStringRGBA(Orrin.Color(1, 0, 0.5, 1))"),
              "FF0080FF");
    EXPECT_EQ(Eval<std::string>("Orrin.ColorUtility.ToHtmlStringRGB(c)"), "FF8000");
}

TEST_F(RenderBindingTest, QualityChoicesKeepToTheValuesThereAre) {
    // The setting is read back through a separate expression because an unsupported value raises
    // no error; the stored result is what shows the adjustment.
    struct Case {
        const char* set;
        const char* read;
        long long expected;
    };
    // Sample counts drop to the nearest supported one below: 3 becomes 2, 16 becomes 8, and 1
    // becomes 0, meaning off. The sync count stops at 4, and quality levels are held between 0 and
    // 2.
    const Case cases[] = {
        {"Orrin.QualitySettings.antiAliasing = 3", "Orrin.QualitySettings.antiAliasing", 2},
        {"Orrin.QualitySettings.antiAliasing = 16", "Orrin.QualitySettings.antiAliasing", 8},
        {"Orrin.QualitySettings.antiAliasing = 1", "Orrin.QualitySettings.antiAliasing", 0},
        {"Orrin.QualitySettings.vSyncCount = 9", "Orrin.QualitySettings.vSyncCount", 4},
        {"Orrin.QualitySettings.SetQualityLevel(7)", "Orrin.QualitySettings.GetQualityLevel()", 2},
        {"Orrin.QualitySettings.SetQualityLevel(-1)", "Orrin.QualitySettings.GetQualityLevel()", 0},
    };
    for (const Case& c : cases) {
        Run(c.set);
        EXPECT_EQ(Eval<long long>(c.read), c.expected) << c.set;
    }
    EXPECT_EQ(Eval<std::string>("Orrin.QualitySettings.names[1]"), "Low");
}
