#pragma once
// The platform side of one run, in the order the frame loop needs it.
//
//     PlatformSession::Start(options);          // window, clocks, device, folders, settings, input
//     while (!Application::isQuitting()) {
//         PlatformSession::BeginFrame();        // events or the input file, clocks, input state
//         ...                                   // physics steps while Time::NextFixedStep()
//         PlatformSession::EndFrame();          // holds a windowed run to the frame rate
//     }
//     PlatformSession::Finish();                // quitting event, settings saved
//
// `Start` throws `Error` (kind Format or IO) with one line for a bad device or input file, which
// the program reports with exit code 2; it opens nothing when it throws.
#include <string>
#include <vector>

namespace Orrin {

struct PlatformOptions {
    /// No display and no sound device; every frame lasts exactly 1/30 s and nothing sleeps.
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Dorva";
    /// The writable folder; stored settings are read from it now.
    std::string dataFolder;
    std::string streamingAssetsFolder;
    std::string gameFolder;
    /// Scratch space; a "cache" folder under the data folder when empty.
    std::string cacheFolder;
    /// A device file replacing parts of this machine's description; none when empty.
    std::string deviceFile;
    /// Input played by frame; none when empty. In a window the window's events come too.
    std::string inputFile;
};

class PlatformSession {
public:
    static void Start(const PlatformOptions& options);
    static void BeginFrame();
    static void EndFrame();
    /// The file names of the input file's screenshots due this frame, each handed out once.
    static std::vector<std::string> TakeScreenshots();
    /// Raises `Application::quitting` and saves the stored settings; a failed save is logged.
    static void Finish();
};

}  // namespace Orrin
