// The sample's picture built natively: a camera, a light and a textured cube that a component
// turns, drawn by the headless client and read back from its screen.
#include "host/object/Component.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Time.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Shader.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace Orrin;

namespace {

// Turns its object a little in each frame, in proportion to the frame's length, so the angle
// reached depends on elapsed time and not on the number of frames. At 30 frames a second the
// default 90 degrees per second gives 3 degrees a frame.
class Turner : public Behaviour {
    ORRIN_OBJECT(Turner, Behaviour)
public:
    float degreesPerSecond = 90.0f;

protected:
    void Update() override {
        // The turn is about the world's Y axis, so the cube keeps the 25 degree tilt SetUp gives
        // it.
        transform().Rotate(Quaternion::Euler(0, degreesPerSecond * Time::deltaTime(), 0),
                           Space::World);
    }
};
ORRIN_DEFINE_TYPE(Turner, "Tests.Turner")

const Color32 kBackground{40, 40, 60, 255};

class TurningModelTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        Dorva::PlayOptions options;
        options.width = 320;
        options.height = 240;
        Boot(options);
        Frames(1);
        // Turner exists only in this test, so it is registered here, before the cube gets one.
        Types::Register<Turner>();

        auto texture = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
        texture->setFilterMode(FilterMode::Point);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Integer division groups the texels into 2x2 squares: (3, 3) gives 1 + 1, even,
                // so orange; (2, 0) gives 1 + 0, odd, so pale.
                bool even = (x / 2 + y / 2) % 2 == 0;
                texture->SetPixel(x, y,
                                  even ? Color(1, 0.55f, 0.1f, 1) : Color(0.95f, 0.95f, 0.9f, 1));
            }
        }
        texture->Apply();
        material = Material::Create(Shader::Find("Orrin/Lit"));
        material->setMainTexture(texture);

        auto* cube = new SceneObject("Cube");
        cube->AddComponent<MeshFilter>().setSharedMesh(Primitives::Create(PrimitiveType::Cube));
        cube->AddComponent<MeshRenderer>().setSharedMaterial(material);
        cube->transform().setRotation(Quaternion::Euler(25, 30, 0));
        cube->AddComponent<Turner>();

        auto* sun = new SceneObject("Sun");
        light = &sun->AddComponent<Light>();
        sun->transform().setRotation(Quaternion::Euler(40, 30, 0));

        auto* eye = new SceneObject("Camera");
        // The cube is left at the origin, so it lands in the middle of the picture, where the test
        // samples row 120.
        eye->transform().setPosition({0, 0, -2.5f});
        Camera& camera = eye->AddComponent<Camera>();
        // Must match kBackground, which the test compares pixels with.
        camera.setBackgroundColor(Color(40 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1));
    }

    static Shared<Texture2D> Screen() { return ScreenCapture::CaptureScreenshotAsTexture(); }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }

    Shared<Material> material;
    Light* light = nullptr;
};

// Allows each channel a difference of 2 for rounding; alpha is not compared.
bool Same(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

}  // namespace

TEST_F(TurningModelTest, ALitTexturedCubeTurnsOverTheBackground) {
    Frames(10);
    auto early = Screen();
    // 20 frames at 3 degrees each turn the cube by 60 degrees between the pictures.
    Frames(20);
    auto late = Screen();
    ASSERT_EQ(late->width(), 320);
    auto pixels = late->GetPixels32();
    // Pixels are stored row by row, so the index relies on the width of 320 asserted above.
    auto at = [&](const std::vector<Color32>& all, int x, int y) { return all[y * 320 + x]; };

    for (auto [x, y] : {std::pair{2, 2}, {317, 2}, {2, 237}, {317, 237}}) {
        EXPECT_TRUE(Same(at(pixels, x, y), kBackground)) << x << ", " << y;
    }
    // Across the middle row the cube shows both colours of the checker, in more than one shade.
    std::set<int> shades;
    int covered = 0;
    for (int x = 100; x < 220; ++x) {
        Color32 c = at(pixels, x, 120);
        if (!Same(c, kBackground)) {
            ++covered;
            // Steps of 24 merge near-equal shades: 300 and 311 both give 12, 312 gives 13. Two
            // evenly lit colours would fill only two steps, so three need faces lit differently.
            shades.insert(Brightness(c) / 24);
        }
    }
    EXPECT_GT(covered, 80);
    EXPECT_GE(shades.size(), 3u);

    // It turned between the two pictures; the background did not change.
    auto before = early->GetPixels32();
    int changed = 0;
    for (int x = 100; x < 220; ++x) {
        changed += !Same(at(before, x, 120), at(pixels, x, 120));
    }
    EXPECT_GT(changed, 20);
    EXPECT_TRUE(Same(at(before, 2, 2), at(pixels, 2, 2)));

    // Without the light only the ambient share is left: every part of the cube gets darker.
    int lit = 0;
    for (int x = 100; x < 220; ++x) {
        lit += Brightness(at(pixels, x, 120));
    }
    light->setEnabled(false);
    // The cube turns on during this frame, so the sums over the row are compared, not single
    // pixels.
    Frames(1);
    auto dark = Screen()->GetPixels32();
    int unlit = 0;
    for (int x = 100; x < 220; ++x) {
        unlit += Brightness(at(dark, x, 120));
    }
    // Background pixels add equally to both sums, so the cube itself must lose more than half its
    // brightness.
    EXPECT_LT(unlit * 2, lit);
}
