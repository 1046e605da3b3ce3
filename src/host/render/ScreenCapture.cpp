/*
 * Reads the screen's pixels back through a texture and, for saving, encodes them as PNG and writes
 * them to a file.
 */
#include "host/render/ScreenCapture.h"

#include "base/Error.h"
#include "host/render/Graphics.h"
#include "host/render/RenderTexture.h"

#include <fmt/format.h>

#include <fstream>

namespace Orrin {

Shared<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    // The bound targets are remembered because the read needs the screen bound, which the null
    // target selects; the same pair is bound again afterwards.
    RenderTexture* color = Graphics::activeColorTarget();
    RenderTexture* depth = Graphics::activeDepthTarget();
    Graphics::SetRenderTarget(nullptr);
    int width = Graphics::screenWidth();
    int height = Graphics::screenHeight();
    auto texture = Texture2D::Create(width, height, TextureFormat::RGB24, false);
    texture->ReadPixels(0, 0, width, height, 0, 0, false);
    texture->Apply(false);
    Graphics::SetRenderTarget(RenderBuffer{color, false}, RenderBuffer{depth, true});
    return texture;
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    auto png = CaptureScreenshotAsTexture()->EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open shows up here too, as it sets the stream's failure state.
    if (!file) {
        Throw(ErrorKind::IO, fmt::format("the screenshot cannot be written to '{}'", path));
    }
}

}  // namespace Orrin
