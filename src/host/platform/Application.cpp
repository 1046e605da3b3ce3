#include "host/platform/Application.h"

#include "base/Services.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Input.h"
#include "host/platform/Time.h"

namespace Orrin {

namespace {

struct ApplicationState {
    std::string version = "1.0";
    std::string identifier;
    std::string productName;
    ApplicationFolders folders;
    bool runInBackground = false;
    bool quitRequested = false;
    bool quittingRaised = false;
    int exitCode = 0;
    bool paused = false;
    bool focused = true;
    Event<PauseChanged> pauseChanged;
    Event<FocusChanged> focusChanged;
    Event<Action> quitting;
};

ApplicationState& State() {
    return Services::Get<ApplicationState>();
}

}  // namespace

Platform Application::platform() {
    return DeviceInfo::platform();
}
bool Application::isMobilePlatform() {
    return DeviceInfo::isMobilePlatform();
}

std::string Application::version() {
    return State().version;
}
void Application::setVersion(std::string version) {
    State().version = std::move(version);
}
std::string Application::identifier() {
    return State().identifier;
}
void Application::setIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}
std::string Application::productName() {
    return State().productName;
}
void Application::setProductName(std::string name) {
    State().productName = std::move(name);
}

void Application::SetFolders(ApplicationFolders folders) {
    State().folders = std::move(folders);
}
std::string Application::persistentDataPath() {
    return State().folders.persistentDataPath;
}
std::string Application::streamingAssetsPath() {
    return State().folders.streamingAssetsPath;
}
std::string Application::dataPath() {
    return State().folders.dataPath;
}
std::string Application::temporaryCachePath() {
    return State().folders.temporaryCachePath;
}

NetworkReachability Application::internetReachability() {
    return DeviceInfo::current().internetReachability;
}

SystemLanguage Application::systemLanguage() {
    return DeviceInfo::current().systemLanguage;
}

bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::setRunInBackground(bool run) {
    State().runInBackground = run;
}
int Application::targetFrameRate() {
    return Time::targetFrameRate();
}
void Application::setTargetFrameRate(int rate) {
    Time::setTargetFrameRate(rate);
}

void Application::Quit(int exitCode) {
    ApplicationState& state = State();
    if (!state.quitRequested) {
        state.quitRequested = true;
        state.exitCode = exitCode;
    }
}

bool Application::isQuitting() {
    return State().quitRequested;
}
int Application::exitCode() {
    return State().exitCode;
}
bool Application::isPaused() {
    return State().paused;
}
bool Application::isFocused() {
    return State().focused;
}

void Application::NotifyPause(bool paused) {
    ApplicationState& state = State();
    if (state.paused != paused) {
        state.paused = paused;
        state.pauseChanged.Raise(paused);
    }
}

void Application::NotifyFocus(bool focused) {
    ApplicationState& state = State();
    if (state.focused != focused) {
        state.focused = focused;
        if (!focused) {
            Input::ReleaseAll();
        }
        state.focusChanged.Raise(focused);
    }
}

void Application::NotifyQuitting() {
    ApplicationState& state = State();
    if (!state.quittingRaised) {
        state.quittingRaised = true;
        state.quitting.Raise();
    }
}

Event<PauseChanged>& Application::pauseChanged() {
    return State().pauseChanged;
}
Event<FocusChanged>& Application::focusChanged() {
    return State().focusChanged;
}
Event<Action>& Application::quitting() {
    return State().quitting;
}

}  // namespace Orrin
