#pragma once
// Reading back what was drawn to the screen: as a texture, or saved as a PNG file.
#include "host/render/Texture2D.h"

#include <string>

namespace Orrin {

class ScreenCapture {
public:
    /// The screen's current pixels in a new RGB24 texture of the screen's size.
    static Shared<Texture2D> CaptureScreenshotAsTexture();
    /// Saves the screen's pixels as PNG at `path` (made or replaced). Throws `IO` when the file
    /// cannot be written.
    static void CaptureScreenshot(const std::string& path);
};

}  // namespace Orrin
