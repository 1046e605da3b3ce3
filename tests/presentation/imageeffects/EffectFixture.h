#pragma once
// A host with a drawing context and small images to run effects over: a source image of a
// known picture, a destination, and pixel reads of either.
#include "base/math/Color.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "host/render/ImageEffect.h"
#include "host/render/RenderTexture.h"
#include "host/render/Texture2D.h"
#include "support/HostFixture.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace Dorva::Testing {

class ImageFixture : public Orrin::Testing::HostFixture {
protected:
    static constexpr int kSize = 32;

    ImageFixture() {
        Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
        source = Orrin::RenderTexture::Create(kSize, kSize, 0);
        destination = Orrin::RenderTexture::Create(kSize, kSize, 0);
        Orrin::Graphics::SetScreenSize(kSize, kSize);
        camera = new Orrin::SceneObject("Camera");
        Paint([](int x, int y) {
            // Dark left half, a bright square in the right half, a mid-grey ramp above.
            if (y >= 24) {
                float v = static_cast<float>(x) / kSize;
                return Orrin::Color(v, v, v, 1);
            }
            if (x >= 20 && x < 28 && y >= 8 && y < 16) {
                return Orrin::Color(1, 1, 1, 1);
            }
            return x < 16 ? Orrin::Color(0.1f, 0.15f, 0.2f, 1) : Orrin::Color(0.5f, 0.4f, 0.3f, 1);
        });
    }

    /// Fills the source image.
    void Paint(const std::function<Orrin::Color(int x, int y)>& pixel) {
        auto texture = Orrin::Texture2D::Create(kSize, kSize, Orrin::TextureFormat::RGBA32, false);
        std::vector<Orrin::Color> pixels;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                pixels.push_back(pixel(x, y));
            }
        }
        texture->setFilterMode(Orrin::FilterMode::Point);
        texture->SetPixels(pixels);
        texture->Apply(false);
        Orrin::Graphics::Blit(texture.Get(), source.Get());
    }

    /// Runs an effect from the source into the destination and reads the result.
    std::vector<Orrin::Color32> Apply(Orrin::ImageEffect& effect) {
        effect.OnRenderImage(source.Get(), destination.Get());
        return Pixels(*destination);
    }

    static std::vector<Orrin::Color32> Pixels(Orrin::RenderTexture& texture) {
        Orrin::Graphics::SetRenderTarget(&texture);
        return Orrin::Graphics::ReadPixels(0, 0, texture.width(), texture.height());
    }

    /// The largest difference of a channel between two images.
    static int Difference(const std::vector<Orrin::Color32>& a,
                          const std::vector<Orrin::Color32>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            most = std::max({most, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                             std::abs(a[i].b - b[i].b)});
        }
        return most;
    }

    Orrin::Shared<Orrin::RenderTexture> source;
    Orrin::Shared<Orrin::RenderTexture> destination;
    Orrin::SceneObject* camera;
};

}  // namespace Dorva::Testing
