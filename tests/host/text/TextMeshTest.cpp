#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "host/render/Mesh.h"
#include "host/text/TextMesh.h"
#include "support/HostFixture.h"

using namespace Orrin;

namespace {

class TextMeshTest : public Testing::HostFixture {
protected:
    TextMeshTest() {
        if (!Window::IsOpen()) {
            Window::Open(WindowOptions{.width = 200, .height = 200, .headless = true});
        }
        GpuContext::SetProvider(&Window::EnsureContext);
    }
};

TEST_F(TextMeshTest, WorldTextIsDrawnByTheCamerasThatSeeIt) {
    auto* eye = new SceneObject("Camera");
    auto& camera = eye->AddComponent<Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(5);
    camera.setBackgroundColor(Color::Black());
    auto* sign = new SceneObject("Sign");
    sign->transform().setPosition({0, 0, 5});
    auto& text = sign->AddComponent<TextMesh>();
    text.setFontSize(40);
    text.setAnchor(TextAnchor::MiddleCenter);
    text.setText("HH");
    // One layout pixel is a tenth of a unit: the line is about 4 units tall, centred.
    Rect box = Rect::MinMaxRect(text.mesh()->bounds().min().x, text.mesh()->bounds().min().y,
                                text.mesh()->bounds().max().x, text.mesh()->bounds().max().y);
    EXPECT_NEAR(box.center().x, 0, 0.5f);
    EXPECT_GT(box.height, 2.0f);
    EXPECT_LT(box.height, 5.0f);
    Frames(1);
    Graphics::SetRenderTarget(nullptr);
    auto pixels = Graphics::ReadPixels(0, 0, 200, 200);
    int lit = 0;
    for (const Color32& p : pixels) {
        lit += p.r > 200;
    }
    EXPECT_GT(lit, 200);
    // Only the middle band of the screen has ink.
    EXPECT_EQ(pixels[5 * 200 + 100].r, 0);
    text.setText("");
    Frames(1);
    EXPECT_EQ(text.mesh()->vertexCount(), 0);
}

}  // namespace
