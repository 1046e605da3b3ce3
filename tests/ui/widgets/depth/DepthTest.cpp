// Draw order set from components, sprite meshes keeping their own order, particle effects
// stretched to the screen, and particles clipped by a UI mask between two camera canvases,
// checked on pixels read back.
#include "base/Error.h"
#include "base/math/Color32.h"
#include "core/framework/UI3dObjRoot.h"
#include "core/framework/Util.h"
#include "host/assets/Resources.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/particles/Particles.h"
#include "host/platform/Screen.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/SortingLayer.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/Texture2D.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Template.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/UIResources.h"
#include "support/HostFixture.h"
#include "ui/widgets/depth/DepthTypes.h"
#include "ui/widgets/depth/SpriteMeshRenderer.h"
#include "ui/widgets/depth/UICustomDepth.h"
#include "ui/widgets/depth/UIDepth.h"
#include "ui/widgets/depth/UIParticleLayout.h"
#include "ui/widgets/depth/UIParticleMask.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class DepthTest : public Testing::HostFixture {
protected:
    // Defined before the test body runs, so the layer names that the tests set on canvases and
    // renderers exist.
    DepthTest() { SortingLayer::Define({"Back", "Default", "Top"}); }

    // Parents without keeping the world position, so the child takes its place relative to the
    // parent.
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        auto* object = new SceneObject(name);
        object->transform().SetParent(&parent.transform(), false);
        return *object;
    }
};

}  // namespace

TEST_F(DepthTest, DepthOnACanvasOverridesSortingAndOnRenderersReachesInactiveOnes) {
    auto* ui = new SceneObject("UI");
    auto& depth = ui->AddComponent<UIDepth>();
    // The fields are set after the component was added and still take effect, because the depth is
    // applied in the frame that follows.
    depth.order = 7;
    depth.sortingLayerName = "Top";
    Frames(1);
    auto* canvas = ui->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr) << "added when missing";
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "Top");
    EXPECT_EQ(canvas->sortingOrder(), 7);

    auto* art = new SceneObject("Art");
    auto& shown = Child(*art, "Shown").AddComponent<SpriteRenderer>();
    SceneObject& hidden = Child(*art, "Hidden");
    auto& off = hidden.AddComponent<SpriteRenderer>();
    // Switched off before the depth is added, so the depth has to search inactive children too in
    // order to reach it.
    hidden.SetActive(false);
    shown.setSortingLayerName("Back");
    off.setSortingLayerName("Back");
    auto& renderers = art->AddComponent<UIDepth>();
    // With isUI off the depth goes to the renderers below the object, and no canvas is added, as
    // the last check confirms.
    renderers.isUI = false;
    renderers.order = 4;
    Frames(1);
    for (Renderer* r : {static_cast<Renderer*>(&shown), static_cast<Renderer*>(&off)}) {
        EXPECT_EQ(r->sortingOrder(), 4);
        EXPECT_EQ(r->sortingLayerName(), "Back") << "an empty name changes only the order";
    }
    // The setter applies at once: no frame runs before the check, and the inactive renderer
    // changes as well.
    renderers.SetSortingLayerName("Top");
    EXPECT_EQ(off.sortingLayerName(), "Top");
    EXPECT_EQ(art->GetComponent<Canvas>(), nullptr);
}

TEST_F(DepthTest, CustomDepthOffsetsSpriteMeshesFromTheirOwnOrderOnce) {
    auto* art = new SceneObject("Art");
    auto& mesh = Child(*art, "Arm").AddComponent<SpriteMeshRenderer>();
    mesh.setSortingOrder(3);
    SceneObject& hidden = Child(*art, "Hidden");
    auto& asleep = hidden.AddComponent<SpriteRenderer>();
    hidden.SetActive(false);
    auto& depth = art->AddComponent<UICustomDepth>();  // updates once when enabled
    depth.isUI = false;
    depth.isBone = true;
    depth.order = 10;
    // The mesh's own order is 3, so each update must give 3 + 10 = 13. Adding to the current order
    // instead would climb to 23 on the second call.
    depth.UpdateSortLayer();
    depth.UpdateSortLayer();
    EXPECT_EQ(depth.sortLayerName, "Default") << "an empty name becomes the default layer";
    EXPECT_EQ(mesh.sortingOrder(), 13) << "not 23 on the second update";
    EXPECT_EQ(mesh.cachedRenderer().sortingOrder(), 13) << "the mesh's order reaches its renderer";
    // This is where the custom depth differs from UIDepth, which does reach inactive renderers.
    EXPECT_EQ(asleep.sortingOrder(), 0) << "inactive renderers are left alone";
    // A copy of the live art updates when it is switched on, from the orders the original took.
    auto* twin = static_cast<SceneObject*>(Object::Instantiate(*art));
    auto* twinArm = twin->transform().Find("Arm")->sceneObject().GetComponent<SpriteMeshRenderer>();
    // The copy's mesh already stands at 13, so its depth needs the remembered 3 to come along with
    // it. Taking 13 as the base would give 23.
    twin->GetComponent<UICustomDepth>()->UpdateSortLayer();
    EXPECT_EQ(twinArm->sortingOrder(), 13) << "not 23 in the copy";

    depth.sortLayerName = "Top";
    depth.order = 1;
    depth.UpdateSortLayer();
    // A new offset counts from the remembered order as well: 3 + 1 = 4, not 13 + 1.
    EXPECT_EQ(mesh.sortingOrder(), 4);
    EXPECT_EQ(mesh.cachedRenderer().sortingLayerName(), "Top");
}

// A depth may write to the renderer behind a sprite mesh and not to the mesh's own order. Later
// changes to the mesh must not push its own order over that value.
TEST_F(DepthTest, AnOrderGivenToASpriteMeshsRendererOutlastsItsChanges) {
    auto* art = new SceneObject("Art");
    auto& arm = Child(*art, "Arm").AddComponent<SpriteMeshRenderer>();
    arm.setSortingOrder(3);
    auto& depth = art->AddComponent<UIDepth>();
    depth.isUI = false;
    depth.order = 8;
    depth.sortingLayerName = "Top";
    auto* crowd = new SceneObject("Crowd");
    auto& leg = Child(*crowd, "Leg").AddComponent<SpriteMeshRenderer>();
    leg.setSortingOrder(3);
    // The object is off while its depth is configured, so that enabling it finds isUI and the
    // order already set.
    crowd->SetActive(false);
    auto& custom = crowd->AddComponent<UICustomDepth>();
    custom.isUI = false;
    custom.order = 6;
    crowd->SetActive(true);
    Frames(1);
    custom.UpdateSortLayer();
    // Switched off and on, re-coloured and given another picture.
    for (SpriteMeshRenderer* mesh : {&arm, &leg}) {
        // Waking again, a new colour and a new picture are each a chance for the mesh to refresh
        // its renderer, and none of them may bring its own order of 3 back.
        mesh->sceneObject().SetActive(false);
        mesh->sceneObject().SetActive(true);
        mesh->setColor(Color::Red());
        mesh->setSprite({});
    }
    // The depth itself is switched off and on here too, not just the mesh below it.
    art->SetActive(false);
    art->SetActive(true);
    EXPECT_EQ(arm.cachedRenderer().sortingOrder(), 8);
    EXPECT_EQ(arm.cachedRenderer().sortingLayerName(), "Top");
    // Without isBone the custom order is taken as it stands: 6, not 3 + 6 = 9.
    EXPECT_EQ(leg.cachedRenderer().sortingOrder(), 6);
    arm.setSortingOrder(2);
    EXPECT_EQ(arm.cachedRenderer().sortingOrder(), 2) << "its own order, set again, wins";
}

TEST_F(DepthTest, SpriteMeshesThatWakeAfterTheirDepthTakeItsOrder) {
    // Hidden art: its mesh wakes only when shown, after the depth was applied.
    auto* art = new SceneObject("Art");
    // Switched off before the mesh is added, so the mesh has not woken when the first frame
    // applies the depth.
    SceneObject& hiddenObject = Child(*art, "Hidden");
    hiddenObject.SetActive(false);
    auto& hidden = hiddenObject.AddComponent<SpriteMeshRenderer>();
    auto& depth = art->AddComponent<UIDepth>();
    depth.isUI = false;
    depth.order = 8;
    // A fresh copy under a custom depth: the parent's enable runs before its children wake.
    auto* crowd = new SceneObject("Crowd");
    // Stays off until the end of the test, so the copy is made from a mesh and a depth that have
    // never been enabled.
    crowd->SetActive(false);
    auto& custom = crowd->AddComponent<UICustomDepth>();
    custom.isUI = false;
    custom.order = 6;
    auto& leg = Child(*crowd, "Leg").AddComponent<SpriteMeshRenderer>();
    Frames(1);
    SceneObject& copy = static_cast<SceneObject&>(*Object::Instantiate(*crowd));
    copy.SetActive(true);
    // The mesh wakes only now, one frame after its depth was applied, and must still pick up 8.
    hiddenObject.SetActive(true);
    Frames(1);
    EXPECT_EQ(hidden.cachedRenderer().sortingOrder(), 8);
    auto* copied = copy.transform().Find("Leg")->sceneObject().GetComponent<SpriteMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->cachedRenderer().sortingOrder(), 6);
    // No frame runs between switching on and the check, so the order has to arrive during
    // activation itself.
    crowd->SetActive(true);
    EXPECT_EQ(leg.cachedRenderer().sortingOrder(), 6);
}

// A screen of 2340 by 1080 has a ratio of about 2.167, and the width is expected to grow by
// 1.2206: x goes from 2 to about 2.441 while y and z keep 3 and 4. The scale set beforehand is
// multiplied, not replaced.
TEST_F(DepthTest, ParticleLayoutStretchesOnlyTheWidthToTheScreensShape) {
    Screen::SetResolution(2340, 1080, true);
    auto* root = new SceneObject("Effects");
    SceneObject& fx = Child(*root, "Fx");
    fx.AddComponent<ParticleSystem>();
    fx.transform().setLocalScale({2, 3, 4});
    root->AddComponent<UIParticleLayout>();
    Frames(1);
    Vector3 scale = fx.transform().localScale();
    EXPECT_NEAR(scale.x, 2 * 1.2206f, 1e-3f);
    EXPECT_EQ(scale.y, 3);
    EXPECT_EQ(scale.z, 4);
}

TEST_F(DepthTest, ParticleMaskSwitchesSharedMaterialsAndWarnsOfShadersWithoutATwin) {
    Particles::Install();
    auto* root = new SceneObject("Mask");
    // The image needs a rectangle to fill, so the plain transform is swapped before the image is
    // added.
    root->ReplaceTransform(RectTransform::StaticType());
    root->AddComponent<Image>();
    SceneObject& fx = Child(*root, "Fx");
    fx.AddComponent<ParticleSystem>();
    auto& particles = *fx.GetComponent<ParticleSystemRenderer>();
    // Held from before the mask runs. The check on this same handle shows that the material object
    // itself is changed, so others sharing it change too.
    Shared<Material> shared = particles.sharedMaterial();
    auto& trail = Child(*root, "Trail").AddComponent<TrailRenderer>();
    SceneObject& off = Child(*root, "Off");
    auto& odd = off.AddComponent<TrailRenderer>();
    // The expected warning is about this object's material, which shows that the mask also visits
    // inactive children.
    off.SetActive(false);
    auto custom = Material::Create(UIResources::FindShader("UI/Default"));
    custom->setName("Glow");
    odd.setSharedMaterial(custom);
    root->AddComponent<UIParticleMask>();
    // Registered ahead of the frame that logs it. The message names the masked object, the
    // material and its shader.
    ExpectLogged("Mask  的材质  Glow : 不支持的UI特效裁切 UI/Default");
    Frames(1);
    EXPECT_EQ(shared->shader()->name(), "Shader/UIMask/Orrin/Sprite") << "the shared material";
    EXPECT_EQ(trail.sharedMaterial()->shader()->name(), "Shader/UIMask/Orrin/Sprite");
    EXPECT_EQ(custom->shader()->name(), "UI/Default") << "kept";
    EXPECT_EQ(root->GetComponent<Image>()->material()->shader()->name(), "Shader/UIMask/UI-Mask");
}

// Without a root, or without an object, the call only logs. With a root, the object is reparented
// and keeps its world position.
TEST_F(DepthTest, UIObjectsGoUnderTheNewestRootKeepingTheirPlace) {
    auto* model = new SceneObject("Model");
    ExpectLogged("Error : UI3dObjRoot is null in add obj name : Model");
    Dorva::Util::AddUI3dObj(model);
    ExpectLogged("Error : Add obj to UI3dObjRoot is null");
    Dorva::Util::AddUI3dObj(nullptr);

    auto* rootObject = new SceneObject("Root3D");
    rootObject->transform().setPosition({10, 0, 0});
    auto& root = rootObject->AddComponent<Dorva::UI3dObjRoot>();
    model->transform().setPosition({1, 2, 3});
    Dorva::Util::AddUI3dObj(model);
    EXPECT_EQ(model->transform().parent(), &rootObject->transform());
    // The root stands at x = 10, so keeping the world position means a local x of 1 - 10 = -9.
    // Keeping the local position would have moved the model to x = 11.
    EXPECT_EQ(model->transform().position(), (Vector3{1, 2, 3}));
    root.Destory();
    EXPECT_EQ(Dorva::UI3dObjRoot::s_instance(), nullptr);
}

namespace {

// Two camera canvases and a particle effect drawn between them, on a small headless screen.
class ParticleClipTest : public Testing::HostFixture {
protected:
    // These sizes fix the coordinates used in the pixel checks: the centre is (80, 60) and the
    // edges are at 160 and 120.
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    ParticleClipTest() {
        // A window that is already open is reused, so the tests in this class can share one within
        // a process.
        if (!Window::IsOpen()) {
            Window::Open(WindowOptions{.width = kWidth, .height = kHeight, .headless = true});
        }
        GpuContext::SetProvider(&Window::EnsureContext);
        Particles::Install();
        auto* eye = new SceneObject("Camera");
        camera = &eye->AddComponent<Camera>();
        camera->setClearFlags(CameraClearFlags::SolidColor);
        camera->setBackgroundColor(Color::Black());
        camera->setOrthographic(true);
        // The orthographic size is half the visible height: 60 units up and 60 down over 120
        // pixels makes one unit one pixel.
        camera->setOrthographicSize(kHeight / 2.0f);
    }

    // Canvases rendered through the camera can be interleaved with particles and sprite meshes by
    // sorting order: an effect with order 1 draws between canvases 0 and 2.
    Canvas& MakeCanvas(const std::string& name, int order) {
        auto* object = new SceneObject(name);
        auto& canvas = object->AddComponent<Canvas>();
        canvas.setRenderMode(RenderMode::ScreenSpaceCamera);
        canvas.setWorldCamera(camera);
        canvas.setSortingOrder(order);
        return canvas;
    }

    /// A rectangle at `position` from its parent's lower-left corner.
    SceneObject& Box(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        auto* object = new SceneObject(name);
        auto& rect =
            static_cast<RectTransform&>(object->ReplaceTransform(RectTransform::StaticType()));
        rect.SetParent(&parent.transform(), false);
        // With both anchors and the pivot at the lower-left corner, the anchored position is the
        // box's own corner. A box at (20, 0) sized (20, 20) covers x 20 to 40 and y 0 to 20.
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(position);
        return *object;
    }

    /// A still particle in `color`, far larger than the screen: the masks alone decide where it
    /// shows. Emitted by the caller.
    ParticleSystem& Effect(SceneObject& parent, Color color, int order) {
        SceneObject& fx = Box(parent, "Fx", {80, 60}, {10, 10});
        auto& system = fx.AddComponent<ParticleSystem>();
        // No speed, no emission rate and no shape leave a single motionless particle for each
        // Emit(1). The lifetime of 100 keeps it alive over the few frames that a test runs.
        system.main().startSpeed = 0.0f;
        system.main().startSize = 1000.0f;
        system.main().startLifetime = 100.0f;
        system.main().startColor = color;
        system.emission().rateOverTime = 0.0f;
        system.shape().enabled = false;
        fx.GetComponent<ParticleSystemRenderer>()->setSortingOrder(order);
        return system;
    }

    /// 4 white pixels at 0.1 a unit: 40 units square, centred on its object.
    static Shared<Sprite> WhiteSprite() {
        auto white = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                white->SetPixel(x, y, Color::White());
            }
        }
        white->Apply();
        return Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 0.1f);
    }

    // Reads from the screen, so any other render target is unbound first. The y coordinate counts
    // up from the lower edge. Call it after Frames, since it shows what was drawn last.
    Color32 Pixel(int x, int y) {
        Graphics::SetRenderTarget(nullptr);
        return Graphics::ReadPixels(x, y, 1, 1)[0];
    }

    // Set by the constructor before any canvas can be made; MakeCanvas hands it to each canvas.
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(ParticleClipTest, ParticlesShowOnlyInsideTheMaskAndUnderTheUpperCanvas) {
    Canvas& lower = MakeCanvas("Lower", 0);
    // Covers the left half of the screen, x 0 to 80 at full height. The probes at x = 60 and x =
    // 120 therefore fall on either side of its edge.
    SceneObject& mask = Box(lower.sceneObject(), "Mask", {0, 0}, {80, 120});
    mask.AddComponent<Image>();
    // Centred on the screen and far larger than it: the mask alone decides where it shows.
    SceneObject& fx = Box(mask, "Fx", {80, 60}, {10, 10});
    auto& system = fx.AddComponent<ParticleSystem>();
    system.main().startSpeed = 0.0f;
    system.main().startSize = 1000.0f;
    system.main().startLifetime = 100.0f;
    system.main().startColor = Color(1, 0, 0, 1);
    system.emission().rateOverTime = 0.0f;
    system.shape().enabled = false;
    // Between the canvases with orders 0 and 2, so the effect covers the mask's picture but not
    // the badge.
    fx.GetComponent<ParticleSystemRenderer>()->setSortingOrder(1);
    mask.AddComponent<UIParticleMask>();

    Canvas& upper = MakeCanvas("Upper", 2);
    Box(upper.sceneObject(), "Badge", {20, 0}, {20, 20})
        .AddComponent<Image>()
        .setColor(Color(0, 0, 1, 1));
    // This frame lets the mask set up its materials before there is a particle to draw.
    Frames(1);
    system.Emit(1);
    Frames(2);

    EXPECT_EQ(Pixel(60, 90), Color32(255, 0, 0, 255)) << "inside the mask";
    EXPECT_EQ(Pixel(120, 90), Color32(0, 0, 0, 255)) << "outside the mask: clipped";
    EXPECT_EQ(Pixel(30, 10), Color32(0, 0, 255, 255)) << "the upper canvas draws over it";
    EXPECT_EQ(Pixel(10, 60), Color32(255, 0, 0, 255)) << "the mask's own picture is not seen";
}

TEST_F(ParticleClipTest, SpriteMeshesDrawByTheirOwnOrderAndFollowTheirBones) {
    Shared<Sprite> sprite = WhiteSprite();
    // The captured sprite is 40 units square, so a mesh at the origin covers x 60 to 100 and y 40
    // to 80 on the screen.
    auto mesh = [&](const std::string& name, Vector3 at, Color color, int order) {
        auto* object = new SceneObject(name);
        object->transform().setPosition(at);
        auto& m = object->AddComponent<SpriteMeshRenderer>();
        m.setSprite(sprite);
        m.setColor(color);
        m.setSortingOrder(order);
        return &m;
    };
    auto* art = new SceneObject("Art");
    mesh("Red", {0, 0, 10}, Color::Red(), 5);
    SpriteMeshRenderer* blue = mesh("Blue", {10, 0, 10}, Color::Blue(), 3);
    // Keeps the world position, so the blue square does not move when it joins the art.
    blue->transform().SetParent(&art->transform(), true);
    Frames(1);
    // The screen's centre is (80, 60); a unit is a pixel.
    EXPECT_EQ(Pixel(85, 60), Color32(255, 0, 0, 255)) << "order 5 over order 3";
    // Blue is centred at x = 90 and covers 70 to 110; red ends at 100. At 85 they overlap, and at
    // 105 blue is alone.
    EXPECT_EQ(Pixel(105, 60), Color32(0, 0, 255, 255));
    // Switched on already set up: it updates when enabled, and again on demand.
    art->SetActive(false);
    auto& depth = art->AddComponent<UICustomDepth>();
    depth.isUI = false;
    depth.isBone = true;
    depth.order = 10;
    // Enabling updates once and the next line updates again. The order must still be 3 + 10 = 13,
    // which now beats red's 5.
    art->SetActive(true);
    depth.UpdateSortLayer();
    Frames(1);
    EXPECT_EQ(Pixel(85, 60), Color32(0, 0, 255, 255)) << "13 now, over 5";

    // A shape of its own, every corner following one bone.
    auto* boneObject = new SceneObject("Bone");
    // The bone has to stand here before SetBones is called, because its position at that moment is
    // the rest pose against which later moves are measured.
    boneObject->transform().setPosition({-50, -40, 10});
    SpriteMeshRenderer* arm = mesh("Arm", {-50, -40, 10}, Color::Green(), 20);
    // Replaces the sprite's own square with one of 10 by 10 units, drawn as two triangles around
    // (30, 20) on the screen.
    arm->SetShape({{-5, -5}, {-5, 5}, {5, 5}, {5, -5}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                  {0, 1, 2, 2, 3, 0});
    std::vector<BoneWeight> weights(4);
    for (BoneWeight& w : weights) {
        // One bone with full weight on each corner moves the shape rigidly, with no blending
        // between bones.
        w.weight[0] = 1;
    }
    arm->SetBones({Ref<Transform>(&boneObject->transform())}, weights);
    Frames(1);
    EXPECT_EQ(Pixel(30, 20), Color32(0, 255, 0, 255)) << "at rest";
    // The bone moves 30 units to the right while the arm's own object stays put, so the drawn
    // square goes from around x = 30 to around x = 60.
    boneObject->transform().setPosition({-20, -40, 10});
    Frames(1);
    EXPECT_EQ(Pixel(30, 20), Color32(0, 0, 0, 255)) << "the bone took the shape along";
    EXPECT_EQ(Pixel(60, 20), Color32(0, 255, 0, 255));
    // A flash of colour and a change of picture keep the rest pose, and so the bend.
    arm->setColor(Color(0, 1, 1, 1));
    // Were the rest pose taken again here, the bone's present position would count as unbent and
    // the square would jump back to x = 30.
    arm->setSprite(WhiteSprite());
    Frames(1);
    EXPECT_EQ(Pixel(30, 20), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(60, 20), Color32(0, 255, 255, 255));
    // Refused because the one vertex has no texture coordinate to match. The next shape has
    // matching counts, but its triangle names vertex 3 when only 0 to 2 exist.
    EXPECT_THROW(arm->SetShape({{0, 0}}, {}, {}), Error);
    EXPECT_THROW(arm->SetShape({{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 3}),
                 Error);
}

TEST_F(ParticleClipTest, MasksDrawnAfterAParticleMaskStillShowTheirChildren) {
    Canvas& lower = MakeCanvas("Lower", 0);
    SceneObject& clip = Box(lower.sceneObject(), "Clip", {0, 0}, {80, 120});
    clip.AddComponent<Image>();
    ParticleSystem& system = Effect(clip, Color(1, 0, 0, 1), 1);
    clip.AddComponent<UIParticleMask>();

    // An ordinary mask on another canvas of the same camera, over part of the particle mask.
    Canvas& upper = MakeCanvas("Upper", 2);
    // The window covers x 40 to 120 and y 0 to 60, while the particle mask covers x 0 to 80 at
    // full height. They overlap in x 40 to 80 of the lower half.
    SceneObject& window = Box(upper.sceneObject(), "Window", {40, 0}, {80, 60});
    window.AddComponent<Image>();
    window.AddComponent<Mask>().setShowMaskGraphic(false);
    // The offset of -40 cancels the window's own, so the page covers the whole screen and only the
    // window limits what is seen of it.
    Box(window, "Page", {-40, 0}, {160, 120}).AddComponent<Image>().setColor(Color(0, 1, 0, 1));
    Frames(1);
    system.Emit(1);
    Frames(2);
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), black(0, 0, 0, 255);
    EXPECT_EQ(Pixel(60, 30), green) << "the mask's child shows where the particle mask marked";
    EXPECT_EQ(Pixel(100, 30), green);
    // Left of the window, so only the effect is drawn here. Across the overlap at x = 60 the upper
    // canvas hides it.
    EXPECT_EQ(Pixel(20, 30), red);
    EXPECT_EQ(Pixel(60, 90), red) << "the page is clipped to its window";
    EXPECT_EQ(Pixel(120, 90), black);

    // Drawn after both canvases, the effect still finds the marks under the window.
    system.sceneObject().GetComponent<ParticleSystemRenderer>()->setSortingOrder(3);
    Frames(1);
    // The effect now draws last, above canvas order 2. It takes the overlap at (60, 30) but not
    // (100, 30), which lies outside its own mask.
    EXPECT_EQ(Pixel(60, 30), red);
    EXPECT_EQ(Pixel(100, 30), green) << "the window is not the effect's";
}

// The outer window covers x 0 to 80 and the inner clip x 40 to 120 with y 0 to 60. Only x 40 to 80
// with y 0 to 60 lies inside both, and of the four probes only (60, 30) is there.
TEST_F(ParticleClipTest, AParticleMaskInsideAMaskClipsToBoth) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    SceneObject& window = Box(canvas.sceneObject(), "Window", {0, 0}, {80, 120});
    window.AddComponent<Image>();
    window.AddComponent<Mask>().setShowMaskGraphic(false);
    SceneObject& clip = Box(window, "Clip", {40, 0}, {80, 60});
    clip.AddComponent<Image>();
    // Spans the whole screen once the clip's offset is cancelled, so its visible edge comes from
    // the two masks and not from its own size.
    Box(clip, "Badge", {-40, 0}, {160, 120}).AddComponent<Image>().setColor(Color(0, 0, 1, 1));
    ParticleSystem& system = Effect(clip, Color(1, 0, 0, 1), 1);
    clip.AddComponent<UIParticleMask>();
    // Checked before emission, while the badge can still be seen; afterwards the particle covers
    // it wherever both are allowed to show.
    Frames(1);
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    EXPECT_EQ(Pixel(60, 30), blue) << "the particle mask's children show inside both";
    EXPECT_EQ(Pixel(100, 30), black) << "outside the outer mask";
    EXPECT_EQ(Pixel(20, 30), black) << "outside the particle mask";
    EXPECT_EQ(Pixel(60, 90), black);

    system.Emit(1);
    Frames(2);
    EXPECT_EQ(Pixel(60, 30), red);
    EXPECT_EQ(Pixel(100, 30), black) << "the effect is clipped to the outer mask as well";
    EXPECT_EQ(Pixel(20, 30), black);
    EXPECT_EQ(Pixel(60, 90), black);
}

namespace {

// An arm bent by an authored bone; `weights` is spliced in.
std::string ArmTemplate(const std::string& weights) {
    // `weights` must be a complete JSON array, because it is pasted in as the field's value. The
    // bone is referred to by its id, "#bone", not by its object's name.
    return R"({
  "name": "Art",
  "children": [
    {"name": "Bone", "components": [
      {"type": "Orrin.Transform", "id": "bone", "localPosition": [-50, -40, 10]}]},
    {"name": "Arm", "components": [
      {"type": "Orrin.Transform", "localPosition": [-50, -40, 10]},
      {"type": "SpriteMeshRenderer", "color": [0, 1, 0, 1], "sortingOrder": 20,
       "vertices": [[-5, -5], [-5, 5], [5, 5], [5, -5]],
       "uv": [[0, 0], [0, 1], [1, 1], [1, 0]], "triangles": [0, 1, 2, 2, 3, 0],
       "bones": ["#bone"], "weights": )" +
           weights + R"(}]}
  ]
})";
}

}  // namespace

TEST_F(ParticleClipTest, AuthoredBonesBendTheirSpriteMesh) {
    // Both registrations come before the first read, because the template names its component
    // types as text.
    RegisterSceneTypes();
    RegisterDepthTypes();
    const std::string one = R"({"bones": [0], "weights": [1]})";
    // The shape has four vertices, so the same entry is given four times. The 0 in it is an index
    // into the mesh's list of bones.
    Shared<Template> arm = Template::Read(
        ArmTemplate("[" + one + ", " + one + ", " + one + ", " + one + "]"), "art/arm.json");
    SceneObject& copy = arm->Instantiate();
    copy.transform().Find("Arm")->sceneObject().GetComponent<SpriteMeshRenderer>()->setSprite(
        WhiteSprite());
    Frames(1);
    EXPECT_EQ(Pixel(30, 20), Color32(0, 255, 0, 255)) << "at rest";
    // The bone is found inside the copy, so the move also shows that the reference was redirected
    // to the copy's own bone. The square goes from x = 30 to x = 60, as in the test with bones set
    // by code.
    copy.transform().Find("Bone")->setPosition({-20, -40, 10});
    Frames(1);
    EXPECT_EQ(Pixel(30, 20), Color32(0, 0, 0, 255)) << "the copy's own bone took it along";
    EXPECT_EQ(Pixel(60, 20), Color32(0, 255, 0, 255));

    // Mistakes in the form stop the read, naming the field.
    for (const char* bad : {R"([{"bones": [0, 0, 0, 0, 0], "weights": [1, 0, 0, 0, 0]}])",
                            R"([{"bones": [0], "weights": [1, 0]}])",
                            R"([{"bones": ["arm"], "weights": [1]}])", R"([1])"}) {
        // The four cases are five bones in one entry, two weights for one bone, a name in place of
        // an index, and an entry that is not an object.
        try {
            Template::Read(ArmTemplate(bad), "art/arm.json");
            // Reached only when the read did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "read " << bad;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("weights"), std::string::npos) << error.what();
        }
    }
    // Weights that disagree with the bones or the shape are reported and dropped: the mesh is
    // drawn unbent.
    Object::DestroyImmediate(&copy);
    // The mesh lists a single bone, so index 1 points past the end. One such entry among four is
    // enough to drop all the weights.
    const std::string stray = R"({"bones": [1], "weights": [1]})";
    ExpectLogged("names a bone that does not exist");
    Shared<Template> odd = Template::Read(
        ArmTemplate("[" + one + ", " + stray + ", " + one + ", " + one + "]"), "art/odd.json");
    SceneObject& unbent = odd->Instantiate();
    unbent.transform().Find("Arm")->sceneObject().GetComponent<SpriteMeshRenderer>()->setSprite(
        WhiteSprite());
    unbent.transform().Find("Bone")->setPosition({-20, -40, 10});
    Frames(1);
    // The bone has moved, yet the square is still at x = 30, so no weight ties it to the bone any
    // more.
    EXPECT_EQ(Pixel(30, 20), Color32(0, 255, 0, 255));
    ExpectLogged("needs one entry for each vertex");
    // One entry for four vertices. Reading alone has to produce the report, since this template is
    // never instantiated.
    Template::Read(ArmTemplate("[" + one + "]"), "art/few.json");
}
