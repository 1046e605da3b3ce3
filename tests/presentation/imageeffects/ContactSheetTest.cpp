/*
 * Draws a small scene once, keeps that picture in `source`, and runs one effect after another over
 * it into `destination`. `Add` attaches an effect to the camera and lets a frame pass; `Tile` then
 * calls its `OnRenderImage` by hand and stores the pixels it reads back. Because the effects share
 * one unchanging source, each tile shows a single effect and not a chain of them. The test
 * arranges the tiles in one PNG and checks that each effect's tile differs from tile 0, the plain
 * scene.
 */
#include "EffectFixture.h"
#include "host/render/Camera.h"
#include "host/render/ImageCodec.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/BloomOptimized.h"
#include "presentation/imageeffects/EdgeDetection.h"
#include "presentation/imageeffects/MP_Anomaly.h"
#include "presentation/imageeffects/MP_Blizzard.h"
#include "presentation/imageeffects/MP_Blood.h"
#include "presentation/imageeffects/MP_Blur.h"
#include "presentation/imageeffects/MP_BrokenGlass.h"
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/MP_DrawingPencil.h"
#include "presentation/imageeffects/MP_Dust.h"
#include "presentation/imageeffects/MP_Frost.h"
#include "presentation/imageeffects/MP_Glow.h"
#include "presentation/imageeffects/MP_GrayScale.h"
#include "presentation/imageeffects/MP_Lightning.h"
#include "presentation/imageeffects/MP_Rain.h"
#include "presentation/imageeffects/MP_Storm.h"
#include "presentation/imageeffects/MP_VerticalFog.h"
#include "presentation/imageeffects/MP_Vignetting.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "presentation/imageeffects/VQFXAA.h"
#include "presentation/render/ResolutionManager.h"

#include <filesystem>
#include <fstream>

namespace Dorva::Testing {
namespace {

constexpr int kTileW = 160;
constexpr int kTileH = 96;
constexpr int kColumns = 5;

// Every image effect over one small scene, side by side in one picture (the first tile is the
// scene as drawn). The picture is written to the temporary folder for people to look at.
class ContactSheetTest : public Orrin::Testing::HostFixture {
protected:
    ContactSheetTest() {
        Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
        // The screen and the resolution manager get the size of a tile, which is also the size of
        // the two textures and of the read-back below.
        Orrin::Graphics::SetScreenSize(kTileW, kTileH);
        ResolutionManager::GetInstance()->setResolution(kTileW, kTileH);
        camera = new Orrin::SceneObject("Camera");
        camera->transform().setPosition({0, 1.5f, -6});
        camera->transform().setLocalEulerAngles({12, 0, 0});
        auto& lens = camera->AddComponent<Orrin::Camera>();
        lens.setBackgroundColor(Orrin::Color(0.35f, 0.5f, 0.75f, 1));
        screen = &camera->AddComponent<RenderScreen>();
        auto cube = Orrin::Primitives::Create(Orrin::PrimitiveType::Cube);
        auto add = [&](Orrin::Vector3 at, Orrin::Vector3 scale, Orrin::Color color) {
            auto* object = new Orrin::SceneObject("Figure");
            object->transform().setPosition(at);
            object->transform().setLocalScale(scale);
            object->transform().setLocalEulerAngles({0, 35, 0});
            object->AddComponent<Orrin::MeshFilter>().setSharedMesh(cube);
            auto material = Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit"));
            material->setColor(color);
            object->AddComponent<Orrin::MeshRenderer>().setSharedMaterial(material);
        };
        add({0, -1, 4}, {12, 0.2f, 12}, Orrin::Color(0.3f, 0.45f, 0.25f, 1));
        add({-1.6f, 0, 1}, {1, 1, 1}, Orrin::Color(0.85f, 0.3f, 0.2f, 1));
        add({0.4f, 0.3f, 3}, {1.2f, 1.6f, 1.2f}, Orrin::Color(0.9f, 0.8f, 0.3f, 1));
        add({2.2f, 0, 6}, {1, 2.5f, 1}, Orrin::Color(0.6f, 0.6f, 0.65f, 1));
        add({1.2f, 1.8f, 2}, {0.4f, 0.4f, 0.4f}, Orrin::Color(1, 1, 1, 1));
        // The order matters here: the figures must stand and the texture must exist before the
        // frame runs, because the Blit below takes `colorTexture` as the finished scene.
        screen->CreatRenderTexture();
        Frames(1);
        source = RenderTexture::Create(kTileW, kTileH, 0);
        destination = RenderTexture::Create(kTileW, kTileH, 0);
        // This copy is the one write to `source` in the fixture. Later frames run with more and
        // more effects on the camera, yet the image handed to `Tile` stays the same.
        Orrin::Graphics::Blit(screen->colorTexture.Get(), source.Get());
    }

    using RenderTexture = Orrin::RenderTexture;

    void Tile(Orrin::ImageEffect* effect) {
        // A null effect copies the source straight across, so the plain scene passes through the
        // same texture and read-back as the effects and can be compared with them pixel by pixel.
        if (effect == nullptr) {
            Orrin::Graphics::Blit(source.Get(), destination.Get());
        } else {
            effect->OnRenderImage(source.Get(), destination.Get());
        }
        // An effect may have bound other targets while it worked, so the destination is bound
        // again before the pixels are read.
        Orrin::Graphics::SetRenderTarget(destination.Get());
        tiles.push_back(Orrin::Graphics::ReadPixels(0, 0, kTileW, kTileH));
    }

    // Attaches an effect and returns it ready for `Tile`. Values set on the returned reference
    // come after the effect's first frame but before its tile is drawn.
    template <class T>
    T& Add() {
        auto& effect = camera->AddComponent<T>();
        // `BloomOptimized` is the one type switched on explicitly, and this has to come before the
        // frame below so that it takes part in that frame as an enabled component.
        if constexpr (std::is_same_v<T, BloomOptimized>) {
            effect.setEnabled(true);
        }
        Frames(1);
        return effect;
    }

    Orrin::SceneObject* camera;
    RenderScreen* screen;
    Orrin::Shared<RenderTexture> source;
    Orrin::Shared<RenderTexture> destination;
    // One entry for each call of `Tile`, in call order, with kTileW * kTileH pixels stored row by
    // row. Index 0 must be the plain scene, since the comparison at the end measures against it.
    std::vector<std::vector<Orrin::Color32>> tiles;
};

TEST_F(ContactSheetTest, EveryEffectOverOneScene) {
    Tile(nullptr);
    // Effects stay on the camera after their tile is taken. Inserting a new one in the middle
    // shifts the place of the later tiles and the number printed in a failure.
    auto& bloom = Add<BloomOptimized>();
    bloom.threshold = 0.5f;
    bloom.intensity = 1.5f;
    bloom.blurIterations = 2;
    Tile(&bloom);
    Tile(&Add<VQFXAA>());
    auto& dof = Add<MP_DOF>();
    dof.blur = 0.8f;
    Tile(&dof);
    auto& edges = Add<EdgeDetection>();
    edges.EdgeColor = Orrin::Color(0, 0, 0, 1);
    Tile(&edges);
    Tile(&Add<MP_Anomaly>());
    Tile(&Add<MP_Blizzard>());
    Tile(&Add<MP_Blood>());
    Tile(&Add<MP_Blur>());
    Tile(&Add<MP_BrokenGlass>());
    Tile(&Add<MP_DrawingPencil>());
    auto& dust = Add<MP_Dust>();
    // The clock is set one frame step short, so that the next frame lands on 6.25 s, where the
    // dust is at full opacity. At 0 s it would be invisible and the tile would match the scene.
    m_times.time = 6.25 - 1.0 / 30.0;
    Frames(1);
    Tile(&dust);
    Tile(&Add<MP_Frost>());
    Tile(&Add<MP_Glow>());
    Tile(&Add<MP_GrayScale>());
    auto& lightning = Add<MP_Lightning>();
    // Set after `Add`, directly before drawing, so that the picture falls on a flash; the storm
    // below does the same.
    lightning.TimeX = 0.56f;
    Tile(&lightning);
    Tile(&Add<MP_Rain>());
    auto& storm = Add<MP_Storm>();
    storm.TimeX = 0.56f;
    Tile(&storm);
    auto& fog = Add<MP_VerticalFog>();
    fog.fogHeight = 1.5f;
    fog.fogColor = Orrin::Color(0.85f, 0.85f, 0.9f, 1);
    Tile(&fog);
    Tile(&Add<MP_Vignetting>());

    // Rounds up so that a partly filled last row still gets its space: 20 tiles give (20 + 4) / 5
    // = 4 rows, while 21 would give 5. The sheet is then 800 by 384 pixels.
    const int rows = static_cast<int>((tiles.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kTileW;
    const int height = rows * kTileH;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width * height * 4), 0);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        int column = static_cast<int>(t) % kColumns;
        // Rows of the sheet count upwards, like the rows inside a tile, so the row number is
        // turned round. With four rows, tile 0 goes to row 3 and tile 7 to column 2 of row 2.
        int row = rows - 1 - static_cast<int>(t) / kColumns;  // the first tile top left
        for (int y = 0; y < kTileH; ++y) {
            for (int x = 0; x < kTileW; ++x) {
                Orrin::Color32 c = tiles[t][static_cast<std::size_t>(y * kTileW + x)];
                // Byte offset of the pixel at four bytes each. For tile 6 (column 1, row 2) at x =
                // y = 0 it is (2 * 96 * 800 + 160) * 4 = 615040.
                std::size_t at = static_cast<std::size_t>(
                    ((row * kTileH + y) * width + column * kTileW + x) * 4);
                sheet[at] = c.r;
                sheet[at + 1] = c.g;
                sheet[at + 2] = c.b;
                // Alpha is forced to opaque, so whatever an effect leaves in that channel cannot
                // make its tile see-through in the picture.
                sheet[at + 3] = 255;
            }
        }
        if (t > 0) {
            int changed = 0;
            for (std::size_t i = 0; i < tiles[t].size(); ++i) {
                // The comparison yields 0 or 1, so a pixel counts once even if both channels
                // moved. Differences up to 8 of 255 are taken as no change, and blue is not looked
                // at.
                changed += std::abs(tiles[t][i].r - tiles[0][i].r) > 8 ||
                           std::abs(tiles[t][i].g - tiles[0][i].g) > 8;
            }
            // More than 15360 / 100 = 153 pixels must have changed. EXPECT rather than ASSERT lets
            // the loop go on, so the sheet is still written when a tile fails and can be used to
            // see why.
            EXPECT_GT(changed, kTileW * kTileH / 100) << "tile " << t << " looks like the scene";
        }
    }
    auto png = Orrin::EncodePng(sheet.data(), width, height, 4);
    auto path = std::filesystem::temp_directory_path() / "dorva-image-effects.png";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is printed. Binary mode keeps the bytes from being translated as text.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::cout << "contact sheet: " << path.string() << "\n";
}

}  // namespace
}  // namespace Dorva::Testing
