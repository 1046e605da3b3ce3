/*
 * Sets up, steps and closes the platform side of a run by calling the other platform classes in a
 * fixed order. Start loads the optional input script and keeps it in a SessionState held by
 * Services, from where BeginFrame plays it and TakeScreenshots collects its file names. Finish
 * announces the quit and then saves the settings.
 */
#include "host/platform/PlatformSession.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/EventPump.h"
#include "host/platform/Input.h"
#include "host/platform/InputScript.h"
#include "host/platform/Log.h"
#include "host/platform/Settings.h"
#include "host/platform/Time.h"
#include "host/platform/Window.h"

#include <filesystem>
#include <optional>

namespace Orrin {

namespace {

struct SessionState {
    std::optional<InputScript> script;
    bool headless = false;
};

}  // namespace

void PlatformSession::Start(const PlatformOptions& options) {
    // Files first: a mistake in one must stop the run before anything opens.
    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        script = InputScript::Load(options.inputFile);
    }
    if (!options.deviceFile.empty()) {
        DeviceInfo::LoadFile(options.deviceFile);
    }

    // Reached only when both files loaded, so a throw above leaves the session state as it was.
    SessionState& state = Services::Get<SessionState>();
    state.script = std::move(script);
    state.headless = options.headless;

    std::string cache = options.cacheFolder;
    // With a data folder "data" and no cache folder given, this makes "data/cache"; with neither
    // given, the path stays empty.
    if (cache.empty() && !options.dataFolder.empty()) {
        cache = (std::filesystem::path(options.dataFolder) / "cache").string();
    }
    Application::SetFolders({.persistentDataPath = options.dataFolder,
                             .streamingAssetsPath = options.streamingAssetsFolder,
                             .dataPath = options.gameFolder,
                             .temporaryCachePath = cache});
    Settings::Open(options.dataFolder);

    Time::SetStepped(options.headless ? Time::kHeadlessStep : 0.0);
    Window::Open({.width = options.width,
                  .height = options.height,
                  .headless = options.headless,
                  .title = options.title});
    Input::SetMousePresent(!options.headless);
}

void PlatformSession::BeginFrame() {
    SessionState& state = Services::Get<SessionState>();
    if (!state.headless) {
        EventPump::Pump();
    }
    if (state.script) {
        // The clock has not moved to the new frame yet, hence the + 1: with frameCount() at 4,
        // actions up to frame 5 are fed. They must be in before Input::BeginFrame below.
        state.script->Play(Time::frameCount() + 1);
    }
    Time::BeginFrame();
    Input::BeginFrame(Time::unscaledTime());
}

void PlatformSession::EndFrame() {
    Time::WaitForNextFrame();
}

std::vector<std::string> PlatformSession::TakeScreenshots() {
    SessionState& state = Services::Get<SessionState>();
    return state.script ? state.script->TakeScreenshots() : std::vector<std::string>{};
}

void PlatformSession::Finish() {
    // Comes before the save, so that settings changed by quitting listeners are written too.
    Application::NotifyQuitting();
    try {
        Settings::Save();
    } catch (const Error& error) {
        Log::Exception(error, "saving settings");
    }
}

}  // namespace Orrin
