/*
 * Fixes the game time step once at the start, then requests a screenshot on every update, named by
 * the frame number.
 */
#include "presentation/imageeffects/MP_Recorder.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/World.h"
#include "host/platform/Time.h"
#include "host/render/ScreenCapture.h"

#include <fmt/format.h>

#include <filesystem>

namespace Dorva {

ORRIN_DEFINE_TYPE(MP_Recorder, "MP_Recorder")

void MP_Recorder::Describe(Orrin::Fields<MP_Recorder>& fields) {
    fields.Add("folder", &MP_Recorder::folder).Add("frameRate", &MP_Recorder::frameRate);
}

// Frame 7 gives "video_capture/image_0007.png" with the default folder; 12345 keeps all five
// digits.
std::string MP_Recorder::FramePath(std::uint64_t frame) const {
    return fmt::format("{0}/{1}_{2:04}.png", folder, "image", frame);
}

void MP_Recorder::Start() {
    // Tested first, so a bad rate changes neither the clock nor the disk.
    if (frameRate <= 0) {
        Orrin::ThrowArgumentRange("frameRate", "must be at least 1");
    }
    Orrin::Time::SetStepped(1.0 / frameRate);
    std::filesystem::create_directories(folder);
}

void MP_Recorder::Update() {
    Orrin::ScreenCapture::CaptureScreenshot(FramePath(Orrin::World::Current().frameCount()));
}

}  // namespace Dorva
