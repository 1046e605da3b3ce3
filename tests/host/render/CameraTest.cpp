/*
 * Builds small scenes, draws them into a 32 by 32 texture and judges the result by single pixels
 * read back. Most tests place a camera and some quads through the fixture, let frames run or call
 * Render directly, and then read a pixel. Since cameras share one target by default, their order,
 * clearing and layers decide what is left in it. Other tests look at hook order, material
 * ownership, mesh combining and copies of objects.
 */
#include "DrawHelpers.h"
#include "RenderFixture.h"
#include "support/HostFixture.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Screen.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Light.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/Projector.h"
#include "host/render/RenderSettings.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Shader.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/SortingLayer.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/Texture2D.h"
#include "host/render/TrailRenderer.h"

#include <string>
#include <vector>

using namespace Orrin;

namespace {

class CameraTest : public Testing::HostFixture {
protected:
    CameraTest() {
        // Has to come before the render texture is made. The quad member is created even earlier,
        // since member initialisers run before this body.
        UseTestContext();
        target = RenderTexture::Create(32, 32, 24);
    }

    Camera& MakeCamera(const std::string& name, Vector3 position, float depth = 0) {
        auto* object = new SceneObject(name);
        object->transform().setPosition(position);
        auto& camera = object->AddComponent<Camera>();
        // All cameras of a test draw into the same texture unless the test changes it. With the
        // black background, a pixel nothing was drawn to reads {0, 0, 0, 255}.
        camera.setTargetTexture(target);
        camera.setDepth(depth);
        camera.setBackgroundColor(Color::Black());
        return camera;
    }

    /// A unit quad facing the cameras (which look along +Z), in a colour.
    MeshRenderer& MakeQuad(const std::string& name, Vector3 position, Color color, float scale = 1,
                           int layer = 0) {
        auto* object = new SceneObject(name);
        object->setLayer(layer);
        object->transform().setPosition(position);
        object->transform().setLocalScale({scale, scale, scale});
        object->AddComponent<MeshFilter>().setSharedMesh(quad);
        auto& renderer = object->AddComponent<MeshRenderer>();
        // Every quad gets a material of its own, so a test can change one quad's shader or colour
        // without touching the others.
        auto material = Material::Create(Shader::Find("Orrin/Unlit"));
        material->setColor(color);
        renderer.setSharedMaterial(material);
        return renderer;
    }

    Color32 Pixel(int x, int y) {
        // Leaves the fixture's texture bound as the target. Code that wants the screen or another
        // texture afterwards has to set it again.
        Graphics::SetRenderTarget(target.Get());
        return Graphics::ReadPixels(x, y, 1, 1)[0];
    }

    Shared<RenderTexture> target;
    Shared<Mesh> quad = Primitives::Create(PrimitiveType::Quad);
};

struct Recorder : Behaviour, CameraHooks {
    ORRIN_OBJECT(Recorder, Behaviour)

public:
    // Must be set before the first frame or Render, as every hook writes through it unchecked. The
    // vector has to outlive the drawing.
    std::vector<std::string>* log = nullptr;
    void OnPreCull() override { log->push_back("cull"); }
    void OnPreRender() override { log->push_back("render"); }
    void OnPostRender() override { log->push_back("post"); }
    void OnBecameVisible() override { log->push_back("visible"); }
    void OnBecameInvisible() override { log->push_back("invisible"); }
};

// Writes its shader's result of the source into the destination.
struct Effect : Behaviour, ImageEffect {
    ORRIN_OBJECT(Effect, Behaviour)

public:
    Shared<Material> material;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        // The shaders used with this component read the source as _MainTex.
        Graphics::Blit(source, destination, material.Get());
    }
};

}  // namespace

ORRIN_DEFINE_TYPE(Recorder, "Test.Recorder")
ORRIN_DEFINE_TYPE(Effect, "Test.Effect")

TEST_F(CameraTest, CamerasDrawInDepthOrderAndOnlyTheirLayers) {
    Camera& back = MakeCamera("back", {0, 0, -3}, 0);
    Camera& front = MakeCamera("front", {0, 0, -3}, 1);
    // Clears depth but keeps the colours of the camera before it. That is why the small quad shows
    // although it lies behind the wide one: the wide quad's depth is gone.
    front.setClearFlags(CameraClearFlags::Depth);
    // The mask has one bit for each layer: bit 0 lets in the wide quad, bit 8 the small one.
    back.setCullingMask(1 << 0);
    front.setCullingMask(1 << 8);
    MakeQuad("wide", {0, 0, 0}, {1, 0, 0, 1}, 3);
    MakeQuad("small", {0, 0, 1}, {0, 1, 0, 1}, 0.5f, 8);  // farther, yet drawn later
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {0, 255, 0, 255}));
    // This pixel is inside the wide quad but outside the small one, so it shows that the first
    // camera's picture was kept.
    EXPECT_TRUE(Near(Pixel(3, 16), {255, 0, 0, 255}));

    front.setDepth(-1);  // now drawn first, and the other camera clears it away
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255}));
}

TEST_F(CameraTest, TransparentQueuesBlendFarToNearAndSortingOrderComesFirst) {
    MakeCamera("camera", {0, 0, -3});
    auto fade = Shader::Create(FlatShader("queue Transparent\nproperty _Color color 1 1 1 1\n"
                                          "pass\nblend SrcAlpha OneMinusSrcAlpha\nzwrite off",
                                          "uniform vec4 _Color;", "color = _Color;"),
                               "fade.shader");
    auto& nearQuad = MakeQuad("near", {0, 0, 0}, {0, 0, 0, 0}, 3);
    auto& farQuad = MakeQuad("far", {0, 0, 1}, {0, 0, 0, 0}, 3);
    nearQuad.sharedMaterial()->setShader(fade);
    nearQuad.sharedMaterial()->setColor({1, 0, 0, 0.5f});
    farQuad.sharedMaterial()->setShader(fade);
    farQuad.sharedMaterial()->setColor({0, 1, 0, 1});
    Frames(1);
    // Green goes onto black first. Red at half alpha then gives 0.5 red and 0.5 green, and alpha
    // 0.5 * 0.5 + 1 * 0.5 = 0.75, which is 191. In the other order, the opaque green would hide
    // the red altogether.
    EXPECT_TRUE(Near(Pixel(16, 16), {128, 128, 0, 191})) << "far first, near blended over it";

    // The shader writes no depth, so the nearer quad cannot block the farther one when that is
    // drawn after it.
    farQuad.setSortingOrder(1);  // drawn last whatever its distance
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {0, 255, 0, 255}));
}

TEST_F(CameraTest, FrustumCullingAndVisibilityHooks) {
    std::vector<std::string> log;
    MakeCamera("camera", {0, 0, -3});
    auto& renderer = MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1});
    renderer.sceneObject().AddComponent<Recorder>().log = &log;
    Frames(1);
    EXPECT_TRUE(renderer.isVisible());
    renderer.transform().setPosition({0, 0, -10});  // behind the camera
    Frames(1);
    EXPECT_FALSE(renderer.isVisible());
    // A second frame out of sight must not log again: the hooks report changes, not the state on
    // each frame.
    Frames(1);
    renderer.transform().setPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(CameraTest, HooksRunAroundDrawingAndRenderDrawsAtOnce) {
    std::vector<std::string> log;
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    // Keeps the camera out of the frame loop, so everything logged comes from the direct Render
    // call.
    camera.setEnabled(false);
    camera.sceneObject().AddComponent<Recorder>().log = &log;
    Camera::onPreRender().Add([&](Camera& c) { log.push_back("event:" + c.name()); });
    MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1}, 3);
    camera.Render();
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255}));
    // The event shared by all cameras fires after the culling hook and just before the component's
    // own OnPreRender.
    EXPECT_EQ(log, (std::vector<std::string>{"cull", "event:camera", "render", "post"}));
    Frames(1);
    EXPECT_EQ(log.size(), 4u) << "a disabled camera does not draw by itself";
}

TEST_F(CameraTest, ConversionsBetweenWorldScreenAndViewport) {
    Camera& camera = MakeCamera("camera", {0, 0, -10});
    Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    // Half of 32 pixels is 16, and z is the distance in front of the camera in world units: from
    // -10 to 0 is 10.
    EXPECT_EQ(centre, (Vector3{16, 16, 10}));
    Vector3 right = camera.WorldToViewportPoint({1, 0, 0});
    EXPECT_GT(right.x, 0.5f) << "+X is to the right";
    Vector3 back = camera.ScreenToWorldPoint({24, 8, 10});
    // There and back must give the same point, which holds only if z is taken as that same
    // distance both ways.
    EXPECT_EQ(camera.WorldToScreenPoint(back), (Vector3{24, 8, 10}));
    Ray ray = camera.ScreenPointToRay({16, 16, 0});
    EXPECT_EQ(ray.direction(), (Vector3{0, 0, 1}));

    camera.setOrthographic(true);
    camera.setOrthographicSize(4);
    // Orthographic size is half the view's height, and the square target makes the width equal, so
    // the top right corner lies 4 units out each way. A distance of 10 from z = -10 ends at 0.
    EXPECT_EQ(camera.ViewportToWorldPoint({1, 1, 10}), (Vector3{4, 4, 0}));
    // The ray starts on the near plane, 0.3 in front of the camera: -10 + 0.3 = -9.7.
    EXPECT_EQ(camera.ViewportPointToRay({0, 0, 0}).origin(), (Vector3{-4, -4, -9.7f}));

    camera.setRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera.pixelRect(), (Rect{16, 0, 16, 32}));
    // The right half of the target is 16 by 32 pixels, and the aspect follows the camera's rect,
    // not the whole target.
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
}

TEST_F(CameraTest, TwoImageEffectsRunInComponentOrderAndTheLastReachesTheScreen) {
    // The camera draws into two textures; the effects end on the screen.
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    auto color = RenderTexture::Create(32, 32, 0);
    auto depth = RenderTexture::Create(32, 32, 24, RenderTextureFormat::Depth);
    // Colour and depth come from two separate textures, so the camera has no single target texture
    // to hand to the effects.
    camera.SetTargetBuffers(color->colorBuffer(), depth->depthBuffer());
    camera.setBackgroundColor({0.2f, 0, 0, 1});
    auto add = Material::Create(Shader::Create(
        FlatShader("pass\nztest always\nzwrite off\ncull off", "uniform sampler2D _MainTex;",
                   "color = texture(_MainTex, uv) + vec4(0.0, 0.5, 0.0, 0.0);"),
        "add.shader"));
    auto swap = Material::Create(Shader::Create(
        FlatShader("pass\nztest always\nzwrite off\ncull off", "uniform sampler2D _MainTex;",
                   "vec4 c = texture(_MainTex, uv); color = vec4(c.g, c.r, c.b, 1.0);"),
        "swap.shader"));
    camera.sceneObject().AddComponent<Effect>().material = add;
    camera.sceneObject().AddComponent<Effect>().material = swap;
    // Wipes the screen first, so a picture left there earlier cannot pass for the result of the
    // effects.
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(true, true, Color::Clear());
    Frames(1);
    Graphics::SetRenderTarget(nullptr);
    // The order matters: {0.2, 0, 0} plus 0.5 green is {0.2, 0.5, 0}, and swapping red and green
    // gives {0.5, 0.2, 0}, or 128 and 51. Swapping first would leave no red at all.
    EXPECT_TRUE(Near(Graphics::ReadPixels(4, 4, 1, 1)[0], {128, 51, 0, 255}));
    Graphics::SetRenderTarget(color.Get());
    EXPECT_TRUE(Near(Graphics::ReadPixels(4, 4, 1, 1)[0], {51, 0, 0, 255}))
        << "the camera's own buffer holds the scene";
    // The texture passed from one effect to the next is borrowed, and must be given back by the
    // end of the frame.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(CameraTest, ReplacementShaderDrawsOnlyMatchingTags) {
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    auto tagged = Shader::Create(FlatShader("tag RS Caster\npass", "", "color = vec4(1.0);"),
                                 "tagged.shader");
    auto& caster = MakeQuad("caster", {-1, 0, 0}, {1, 0, 0, 1});
    MakeQuad("other", {1, 0, 0}, {0, 1, 0, 1});
    caster.sharedMaterial()->setShader(tagged);
    auto shadow = Shader::Create(FlatShader("tag RS Caster\npass", "", "color = vec4(0, 0, 1, 1);"),
                                 "shadow.shader");
    camera.setEnabled(false);
    // The replacement is used where the object's own shader has the same value for the tag RS. The
    // caster matches and turns blue; the other quad has no match and is left out, not drawn in its
    // own colours.
    camera.RenderWithShader(shadow, "RS");
    EXPECT_TRUE(Near(Pixel(8, 16), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(24, 16), {0, 0, 0, 255}));
    camera.RenderWithShader(shadow, "");
    EXPECT_TRUE(Near(Pixel(24, 16), {0, 0, 255, 255}));
}

TEST_F(CameraTest, RendererMaterialIsItsOwnCopyMadeOnce) {
    auto& renderer = MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1});
    Shared<Material> shared = renderer.sharedMaterial();
    // The first call copies the material and puts the copy into the renderer, so sharedMaterial
    // answers the copy from then on. Later calls return it without copying again.
    Shared<Material> own = renderer.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer.material(), own);
    EXPECT_EQ(renderer.sharedMaterial(), own);
    own->setColor({0, 0, 1, 1});
    // The original keeps its red, so other renderers using it would not change.
    EXPECT_EQ(shared->color(), (Color{1, 0, 0, 1}));
}

TEST_F(CameraTest, DirectionalLightAndSpritesDraw) {
    MakeCamera("camera", {0, 0, -3});
    auto* sun = new SceneObject("sun");
    sun->AddComponent<Light>().setColor({1, 1, 1, 1});  // shines along +Z, onto the quad's face
    // With no ambient light, the white read back below can only come from the sun.
    Light::setAmbientLight(Color::Clear());
    auto& lit = MakeQuad("lit", {-1, 0, 0}, {1, 1, 1, 1});
    lit.sharedMaterial()->setShader(Shader::Find("Orrin/Lit"));
    auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    std::vector<Color> pixels(16, Color{0, 1, 0, 1});
    texture->SetPixels(pixels);
    // SetPixels changes the copy in memory; Apply brings it to the texture that is drawn.
    texture->Apply();
    auto* spriteObject = new SceneObject("sprite");
    spriteObject->transform().setPosition({1, 0, 0});
    auto& sprite = spriteObject->AddComponent<SpriteRenderer>();
    // Four pixels at 4 pixels to a unit make a sprite one unit wide, with its pivot in the middle,
    // so it is centred on x = 1.
    sprite.setSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
    sprite.setColor({1, 1, 1, 0.5f});
    Frames(1);
    EXPECT_TRUE(Near(Pixel(8, 16), {255, 255, 255, 255}));
    // Green at half alpha over black gives 128, and alpha 0.5 * 0.5 + 0.5 = 0.75 gives 191.
    EXPECT_TRUE(Near(Pixel(24, 16), {0, 128, 0, 191})) << "half over opaque black";
}

namespace {

// Draws another camera from inside this camera's drawing.
struct NestedDraw : Behaviour, CameraHooks {
    ORRIN_OBJECT(NestedDraw, Behaviour)

public:
    // Must be set before the owning camera draws, as the hook uses it unchecked.
    Camera* other = nullptr;
    Camera* seenInside = nullptr;
    void OnPreRender() override {
        other->Render();
        // Read after the nested Render on purpose: it shows whether the outer camera was made
        // current again.
        seenInside = Camera::current();
        Camera::current()->Render();  // refused: it is drawing
    }
};

}  // namespace

ORRIN_DEFINE_TYPE(NestedDraw, "Test.NestedDraw")

TEST_F(CameraTest, ACameraDrawsInsideAnothersDrawingAndNeverInsideItsOwn) {
    Camera& outer = MakeCamera("outer", {0, 0, -3});
    auto mirror = RenderTexture::Create(16, 16, 24);
    Camera& inner = MakeCamera("inner", {0, 0, -3});
    inner.setTargetTexture(mirror);
    inner.setBackgroundColor({0, 0, 1, 1});
    // Disabled, so the inner camera draws only when the hook asks it to, and the mirror texture is
    // filled from inside the outer camera's drawing.
    inner.setEnabled(false);
    auto& nested = outer.sceneObject().AddComponent<NestedDraw>();
    nested.other = &inner;
    MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1}, 0.5f);
    // Asking a camera to draw within its own drawing is logged and skipped. It neither throws nor
    // recurses, so the outer picture is still finished.
    ExpectLogged("was asked to draw while it is drawing");
    Frames(1);
    EXPECT_EQ(nested.seenInside, &outer) << "the current camera is back after the nested one";
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 0, 255})) << "the outer camera's own clear and target";
    Graphics::SetRenderTarget(mirror.Get());
    EXPECT_TRUE(Near(Graphics::ReadPixels(1, 1, 1, 1)[0], {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Graphics::ReadPixels(8, 8, 1, 1)[0], {255, 0, 0, 255}));
    // Outside any drawing there is no current camera.
    EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(CameraTest, DepthTextureModePublishesTheCamerasDepth) {
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    camera.setDepthTextureMode(DepthTextureMode::Depth);
    MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1}, 3);
    Frames(1);
    auto depth = Shader::GetGlobalTexture("_OrrinCameraDepth");
    // Stops here if nothing was published, since the next line uses the texture.
    ASSERT_TRUE(depth);
    EXPECT_EQ(depth->width(), 32);
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255})) << "the image still reaches the target";
}

TEST_F(CameraTest, ScreenshotsReadTheScreenBack) {
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    // Without a target texture the camera draws to the screen, which is what the capture reads.
    camera.setTargetTexture(nullptr);
    camera.setBackgroundColor({0, 1, 0, 1});
    // A frame has to be drawn before the capture, which reads back what is there.
    Frames(1);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->width(), Graphics::screenWidth());
    EXPECT_TRUE(Near(shot->GetPixels32()[0], {0, 255, 0, 255}));
    EXPECT_THROW(ScreenCapture::CaptureScreenshot("/nonexistent-folder/shot.png"), Error);
}

TEST_F(CameraTest, SkinnedMeshesFollowTheirBones) {
    MakeCamera("camera", {0, 0, -3});
    // A quad on the left half whose right edge is weighted to a second bone.
    auto mesh = ClipQuad(-1.5f, -1, -0.5f, 1);
    BoneWeight left, right;
    left.weight[0] = 1;
    right.boneIndex[0] = 1;
    right.weight[0] = 1;
    // Weights belong to vertices by position in the list: the first two follow bone 0, the last
    // two bone 1.
    const BoneWeight weights[] = {left, left, right, right};
    mesh->setBoneWeights(weights);
    // With identity bind poses and both bones at the origin, the mesh starts in its own shape and
    // a bone's movement applies to its vertices directly.
    const glm::mat4 poses[] = {glm::mat4(1.0f), glm::mat4(1.0f)};
    mesh->setBindposes(poses);

    auto* rootBone = new SceneObject("root");
    auto* tipBone = new SceneObject("tip");
    auto* body = new SceneObject("body");
    auto& renderer = body->AddComponent<SkinnedMeshRenderer>();
    renderer.setSharedMesh(mesh);
    renderer.setBones(
        {Ref<Transform>(&rootBone->transform()), Ref<Transform>(&tipBone->transform())});
    auto material = Material::Create(Shader::Find("Orrin/Unlit"));
    material->setColor({1, 0, 0, 1});
    renderer.setSharedMaterial(material);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(22, 16), {0, 0, 0, 255})) << "right of the unbent quad";

    tipBone->transform().setPosition({2, 0, 0});  // stretches the quad to the right
    Frames(1);
    EXPECT_TRUE(Near(Pixel(22, 16), {255, 0, 0, 255}));
    // The right edge goes from -0.5 to 1.5 while the left stays at -1.5. The bounds have to follow
    // the bones, not the resting mesh, or culling could drop a mesh that is in view.
    EXPECT_EQ(renderer.bounds().max().x, 1.5f);
}

TEST_F(CameraTest, CombinedMeshesKeepEveryPiecesVerticesWeightsAndPoses) {
    auto a = ClipQuad(0, 0, 1, 1);
    auto b = ClipQuad(2, 0, 3, 1);
    // Only the second piece has weights and a bind pose, so combining has to fill in weights for
    // the first.
    std::vector<BoneWeight> weights(4);
    b->setBoneWeights(weights);
    const glm::mat4 pose[] = {glm::mat4(2.0f)};
    b->setBindposes(pose);
    auto combined = Mesh::Create();
    const CombineInstance pieces[] = {{a, 0, glm::mat4(1.0f)}, {b, 0, glm::mat4(1.0f)}};
    // The first flag joins all pieces into one submesh; with false, as further down, each piece
    // keeps its own.
    combined->CombineMeshes(pieces, true, false);
    EXPECT_EQ(combined->vertexCount(), 8);
    EXPECT_EQ(combined->subMeshCount(), 1);
    // A quad has six indices, so entry 6 is the first of the second piece. Its vertex 0 comes
    // after the first piece's four vertices and becomes 4.
    EXPECT_EQ(combined->GetIndices(0)[6], 4u) << "the second piece's indices move past the first";
    // Four vertices without weights and four with them still give eight entries, as the list must
    // match the vertices one to one.
    EXPECT_EQ(combined->boneWeights().size(), 8u);
    EXPECT_EQ(combined->bindposes().size(), 1u);
    EXPECT_EQ(combined->bounds().max(), (Vector3{3, 1, 0}));

    combined->CombineMeshes(pieces, false, true);
    EXPECT_EQ(combined->subMeshCount(), 2);
    const CombineInstance bad[] = {{a, 3, glm::mat4(1.0f)}};
    EXPECT_THROW(combined->CombineMeshes(bad), Error);
    // The first mesh has no submesh 3. The call throws before it changes anything, so the two
    // submeshes from the last good call are still there.
    EXPECT_EQ(combined->subMeshCount(), 2);
}

TEST_F(CameraTest, ProjectorsDrawOntoRenderersInTheirViewExceptIgnoredLayers) {
    MakeCamera("camera", {0, 0, -3});
    auto& receiver = MakeQuad("receiver", {0, 0, 0}, {1, 0, 0, 1}, 3);
    auto* projectorObject = new SceneObject("projector");
    projectorObject->transform().setPosition({0, 0, -1});
    auto& projector = projectorObject->AddComponent<Projector>();
    projector.setOrthographic(true);
    // Half the height, so the projection covers -0.5 to 0.5 around the middle of a receiver 3
    // units wide.
    projector.setOrthographicSize(0.5f);
    // The projector matrix takes a world position to 0..1 inside the projector's view, and
    // fragments outside that are discarded, which leaves the receiver's red. The receiver is drawn
    // a second time at the same depth, so the depth test must accept equal values; a strict
    // less-than would reject it.
    projector.setMaterial(Material::Create(Shader::Create(
        "shader Test/Projected\npass\nztest LEqual\nzwrite off\nvertex\nout vec4 p;\n"
        "uniform mat4 _OrrinProjector;\nvoid main() {\n"
        "    p = _OrrinProjector * orrin_ObjectToWorld * vec4(orrin_Vertex, 1.0);\n"
        "    gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0);\n}\n"
        "fragment\nin vec4 p;\nout vec4 color;\nvoid main() {\n"
        "    vec3 t = p.xyz / p.w;\n"
        "    if (any(lessThan(t.xy, vec2(0.0))) || any(greaterThan(t.xy, vec2(1.0)))) discard;\n"
        "    color = vec4(0.0, 1.0, 0.0, 1.0);\n}\nend\n",
        "projected.shader")));
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(4, 16), {255, 0, 0, 255})) << "outside the projector's view";

    receiver.sceneObject().setLayer(5);
    // The receiver's new layer is the one ignored here, so the second pass is skipped and the red
    // returns.
    projector.setIgnoreLayers(1 << 5);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255}));
}

TEST_F(CameraTest, ARenderSizeApartFromTheWindowIsStretchedOverIt) {
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    camera.setTargetTexture(nullptr);
    camera.setBackgroundColor({0, 1, 0, 1});
    camera.setRect({0, 0, 0.5f, 1});  // the left half
    Screen::SetResolution(16, 8, false);
    Frames(1);
    // Half of the 16 pixels asked for, not half of the window's width: cameras work in the render
    // size.
    EXPECT_EQ(camera.pixelWidth(), 8);
    ASSERT_NE(Graphics::screenSurface(), nullptr);
    EXPECT_EQ(Graphics::screenSurface()->width(), 16);

    Graphics::SetScreenSurface(nullptr);  // look at the window itself
    Graphics::SetRenderTarget(nullptr);
    int width = Window::width();
    int height = Window::height();
    // Sampled at fractions of the window's size, so the check holds for any window: a quarter
    // across is in the drawn half, three quarters across is not.
    EXPECT_TRUE(Near(Graphics::ReadPixels(width / 4, height / 2, 1, 1)[0], {0, 255, 0, 255}));
    EXPECT_EQ(Graphics::ReadPixels(width * 3 / 4, height / 2, 1, 1)[0].g, 0) << "the right half";
}

TEST_F(CameraTest, TrailsFollowTheirObjectAndFadeAway) {
    MakeCamera("camera", {0, 0, -3});
    auto* mover = new SceneObject("mover");
    auto& trail = mover->AddComponent<TrailRenderer>();
    trail.setTime(0.5f);
    trail.setStartWidth(0.5f);
    trail.setEndWidth(0.5f);
    trail.setStartColor({1, 0, 0, 1});
    trail.setEndColor({1, 0, 0, 1});
    mover->transform().setPosition({-1, 0, 0});
    // One frame at each place, since the trail records where its object is when a frame runs. Two
    // frames give two points.
    Frames(1);
    mover->transform().setPosition({1, 0, 0});
    Frames(1);
    EXPECT_EQ(trail.positionCount(), 2);
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255})) << "the ribbon spans the path";
    EXPECT_TRUE(Near(Pixel(16, 28), {0, 0, 0, 255})) << "and is only as wide as asked";

    // Emitting stops first, so the old points can only age out and no new one takes their place.
    trail.setEmitting(false);
    Frames(20);  // both points outlive their half second
    EXPECT_EQ(trail.positionCount(), 0);
    EXPECT_TRUE(Near(Pixel(16, 16), {0, 0, 0, 255}));
}

TEST_F(CameraTest, SkyboxCamerasDrawTheSkyBehindEverything) {
    Camera& camera = MakeCamera("camera", {0, 0, -3});
    camera.setClearFlags(CameraClearFlags::Skybox);
    MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1});
    auto day = Material::Create(Shader::Create(
        FlatShader("queue Background\nproperty _Tint color 0 0 1 1\npass\nzwrite off\ncull off",
                   "uniform vec4 _Tint;", "color = _Tint;"),
        "sky.shader"));
    // A copy has its own property values, so the tints set below do not affect each other.
    auto night = Material::Create(*day);
    day->SetColor("_Tint", {0, 0, 1, 1});
    night->SetColor("_Tint", {0, 1, 0, 1});
    // A third material, so that Lerp can write into it while day and night, which it reads, stay
    // as they are.
    auto sky = Material::Create(*day);
    RenderSettings::setSkybox(sky);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255}));

    // Changes the material the settings already hold, so the sky follows without being set again.
    // Halfway from blue to green is {0, 0.5, 0.5}, or 128 and 128.
    sky->Lerp(*day, *night, 0.5f);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 128, 128, 255}));
}

TEST_F(CameraTest, SortingLayersDrawInTheirDefinedOrder) {
    MakeCamera("camera", {0, 0, -3});
    // With no depth test and no depth writing, whatever is drawn last wins, so the pixel shows the
    // drawing order and nothing else.
    auto fade = Shader::Create(FlatShader("queue Transparent\nproperty _Color color 1 1 1 1\n"
                                          "pass\nzwrite off\nztest always",
                                          "uniform vec4 _Color;", "color = _Color;"),
                               "layered.shader");
    // Red is the farther quad. By distance it would be drawn first and covered by green, so seeing
    // red proves that the sorting layer counts before distance.
    auto& red = MakeQuad("red", {0, 0, 1}, {1, 0, 0, 1}, 3);
    auto& green = MakeQuad("green", {0, 0, 0}, {0, 1, 0, 1}, 3);
    red.sharedMaterial()->setShader(fade);
    green.sharedMaterial()->setShader(fade);
    SortingLayer::Define({"Back", "Default", "Front"});
    green.setSortingLayerName("Back");
    red.setSortingLayerName("Front");
    EXPECT_EQ(red.sortingLayerName(), "Front");
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255})) << "the front layer draws last";

    // The renderers are not touched: they hold layer ids, so a new order moves them along. "Back"
    // is now last and green ends on top.
    SortingLayer::Define({"Front", "Default", "Back"});  // the order changes, the ids stay
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), {0, 255, 0, 255}));
    // An unknown name answers 0 and does not throw.
    EXPECT_EQ(SortingLayer::NameToID("Nowhere"), 0);
}

TEST_F(CameraTest, CopiesKeepTheirMeshesMaterialsAndSettings) {
    Camera& camera = MakeCamera("eye", {0, 0, -2});
    camera.setFieldOfView(45);
    camera.setCullingMask(1 << 3);
    camera.setClearFlags(CameraClearFlags::SolidColor);
    camera.setBackgroundColor({0, 0, 1, 1});
    auto& light = (new SceneObject("sun"))->AddComponent<Light>();
    light.setIntensity(0.25f);
    light.setColor({1, 0.5f, 0, 1});
    MeshRenderer& original = MakeQuad("quad", {0, 0, 0}, {1, 0, 0, 1}, 1, 3);
    original.setSortingOrder(7);
    // Gives the original a material instance of its own before it is copied, so the copy can be
    // checked against that instance and not the shared one.
    Shared<Material> originalOwn = original.material();

    auto& eye = SceneObject::Copy(camera.sceneObject(), nullptr, false);
    auto& copy = SceneObject::Copy(original.sceneObject(), nullptr, false);
    auto& sun = SceneObject::Copy(light.sceneObject(), nullptr, false);
    // With the originals destroyed, the copies must hold all they need themselves. From here on
    // the camera, original and light references are dangling and must not be used.
    Object::DestroyImmediate(&camera.sceneObject());
    Object::DestroyImmediate(&original.sceneObject());
    Object::DestroyImmediate(&light.sceneObject());

    Camera& eyeCamera = *eye.GetComponent<Camera>();
    EXPECT_EQ(eyeCamera.fieldOfView(), 45);
    EXPECT_EQ(eyeCamera.cullingMask(), 1 << 3);
    EXPECT_EQ(eyeCamera.targetTexture(), target);
    EXPECT_EQ(sun.GetComponent<Light>()->intensity(), 0.25f);
    EXPECT_EQ(sun.GetComponent<Light>()->color(), (Color{1, 0.5f, 0, 1}));
    auto& renderer = *copy.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.sortingOrder(), 7);
    // The mesh itself is not duplicated; both filters refer to the same one.
    EXPECT_EQ(copy.GetComponent<MeshFilter>()->sharedMesh(), quad);
    // The copy shares the original's instance until it asks for one of its own.
    EXPECT_EQ(renderer.sharedMaterial(), originalOwn);
    Shared<Material> own = renderer.material();
    EXPECT_NE(own, originalOwn);
    EXPECT_EQ(renderer.material(), own);

    // The copied camera sees only layer 3, so the red pixel also proves that the copied quad kept
    // its layer. The blue corner comes from the copied background colour.
    eyeCamera.Render();
    EXPECT_TRUE(Near(Pixel(16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(1, 1), {0, 0, 255, 255}));
}
