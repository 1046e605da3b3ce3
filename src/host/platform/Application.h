#pragma once
// The running application as scripts see it: what it is, where its folders are, whether it is
// paused, focused or quitting, and the way out.
//
// The host fills in identity and folders at start-up. The frame loop (or an input file, or the
// window's event pump) reports pause and focus through `NotifyPause` and `NotifyFocus`; each
// raises its event only when the state changes. `Quit` only records the request and its exit
// code: the frame loop ends the run after the frame and raises `quitting` through
// `NotifyQuitting` once.
#include "base/Callback.h"
#include "host/platform/DeviceDescription.h"
#include "host/platform/Log.h"

#include <string>

namespace Orrin {

struct PauseChanged : Callback<PauseChanged, void(bool paused)> {
    using Callback::Callback;
};
struct FocusChanged : Callback<FocusChanged, void(bool focused)> {
    using Callback::Callback;
};

struct ApplicationFolders {
    /// The writable folder (`--data`); stored settings live here.
    std::string persistentDataPath;
    /// The packaged streaming assets.
    std::string streamingAssetsPath;
    /// The game's packaged data.
    std::string dataPath;
    /// Scratch space the system may empty.
    std::string temporaryCachePath;
};

class Application {
public:
    static Platform platform();
    static bool isEditor() { return false; }
    static bool isMobilePlatform();

    static std::string version();
    static void setVersion(std::string version);
    /// The package name from the game's description.
    static std::string identifier();
    static void setIdentifier(std::string identifier);
    static std::string productName();
    static void setProductName(std::string name);

    static void SetFolders(ApplicationFolders folders);
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();
    static std::string dataPath();
    static std::string temporaryCachePath();

    static NetworkReachability internetReachability();
    static SystemLanguage systemLanguage();
    static bool runInBackground();
    static void setRunInBackground(bool run);
    /// The frame rate the loop is held to; the same value as `Time::targetFrameRate`.
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);

    /// Asks the run to end after this frame with `exitCode`; a later call keeps the first code.
    static void Quit(int exitCode = 0);
    static bool isQuitting();
    static int exitCode();

    static bool isPaused();
    static bool isFocused();
    static void NotifyPause(bool paused);
    /// Losing focus also lets go of every key, button and touch held, whose releases the
    /// application will not hear.
    static void NotifyFocus(bool focused);
    /// Raises `quitting`; only the first call does.
    static void NotifyQuitting();

    static Event<PauseChanged>& pauseChanged();
    static Event<FocusChanged>& focusChanged();
    static Event<Action>& quitting();
    static Event<LogMessageReceived>& logMessageReceived() { return Log::messageReceived(); }
};

}  // namespace Orrin
