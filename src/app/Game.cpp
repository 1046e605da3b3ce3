/*
 * Runs the start-up component: it brings up attribution, screen settings and the Lua scripts, then
 * drives sound and the back key on every update. Values set through SetAttribution wait in
 * per-services state until Awake passes them to AFSDK. Start then boots the script VM and raises
 * the running flag, which OnDisable lowers again. Coroutines play the trailer and log a fetched
 * file without blocking the frame loop.
 */
#include "app/Game.h"

#include "base/Services.h"
#include "core/framework/GameRunning.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaManager.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Input.h"
#include "host/platform/Log.h"
#include "host/platform/Screen.h"
#include "host/platform/Time.h"
#include "host/render/Shader.h"
#include "host/video/FullScreenMovie.h"
#include "host/web/WebRequest.h"
#include "presentation/audio/SoundMgr.h"
#include "presentation/render/ResolutionManager.h"
#include "services/AFSDK.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKUtil.h"
#include "ui/widgets/locale/Localization.h"

#include <fstream>

namespace Dorva {

namespace {
// Held by the services rather than in statics, so a second client in the same process begins with
// no instance and empty attribution.
struct GameState {
    Orrin::Ref<Game> instance;
    std::string attributionKey;
    std::string attributionReceiver;
};

constexpr const char* kSeparator = "ZUV =======================================================";
GameState& State() {
    return Orrin::Services::Get<GameState>();
}
}  // namespace

ORRIN_DEFINE_TYPE(Game, "Game")

bool Game::s_isRunGame() {
    return GameRunning::value();
}
Game* Game::Instance() {
    return State().instance.TryGet();
}

// Only stores the values. It must run before Awake, as in Client::StartScripts, because Awake is
// where they reach AFSDK.
void Game::SetAttribution(std::string developerKey, std::string receiver) {
    State().attributionKey = std::move(developerKey);
    State().attributionReceiver = std::move(receiver);
}

void Game::Awake() {
    GameState& state = State();
    state.instance = this;
    AFSDK::setAttributionKey(state.attributionKey);
    AFSDK::setIsDebug(false);
    AFSDK::setCollectIMEI(true);
    AFSDK::setCollectAndroidID(true);
    // The package name is the attribution plugin's application id.
    AFSDK::setAppID(External::DorvaSDKUtil::GetPackageName());
    AFSDK::init(state.attributionKey, state.attributionReceiver);
}

void Game::Start() {
    m_resMgr = ResolutionManager::GetInstance();
    Orrin::Time::setTargetFrameRate(30);
    Orrin::Screen::setSleepTimeout(Orrin::SleepTimeout::NeverSleep);
    LuaManager::GetLuaManager().InitLuaVM();
    // The client puts this component on "DontDestroy", so keeping that object keeps the frame work
    // below alive across scene changes.
    if (Orrin::SceneObject* keep = Orrin::SceneObject::Find("DontDestroy")) {
        Orrin::Object::DontDestroyOnLoad(keep);
    }
    // Raised after InitLuaVM returns, so code run inside that call does not yet see the flag set
    // from here.
    GameRunning::Set(true);
}

void Game::Update() {
    // Both keys pressed in one frame still give a single OnBackKey call.
    if (Orrin::Input::GetKeyDown(Orrin::KeyCode::Escape) ||
        Orrin::Input::GetKeyDown(Orrin::KeyCode::Home)) {
        OnBackKey();
    }
    SoundMgr::Update();
}

void Game::OnBackKey() {
    Lua::Table backKeys = DorvaLua::GetTable("BackKeyMgr");
    bool handled = false;
    if (backKeys) {
        Orrin::Value result = DorvaLua::CallMethod(backKeys, "OnClickBackKey");
        // A boolean result counts as it is; otherwise anything but nil means handled. So false or
        // nil goes on to the exit step, while the number 0 stops here.
        handled = result.kind() == Orrin::ValueKind::Bool ? result.AsBool() : !result.isNil();
    }
    if (handled) {
        return;
    }
    // The SDK's exit dialog answers with "OnApplicationExit"; without the SDK the key quits.
    if (Orrin::JavaClass::Find(External::DorvaSDK::kSdkClass)) {
        using Language = Orrin::SystemLanguage;
        Language language = Orrin::Application::systemLanguage();
        // The chosen text is itself the localization key: the three Chinese settings look up "确定",
        // every other language "OK".
        bool chinese = language == Language::Chinese || language == Language::ChineseSimplified ||
                       language == Language::ChineseTraditional;
        External::DorvaSDK::Android::Exit(
            Localization::Get(chinese ? "退出游戏" : "ExitGame"),
            Localization::Get(chinese ? "确定退出游戏？" : "Exit Game?"),
            Localization::Get(chinese ? "确定" : "OK"),
            Localization::Get(chinese ? "取消" : "Cancel"));
    } else {
        Orrin::Application::Quit(0);
    }
}

void Game::OnDisable() {
    GameRunning::Set(false);
}

void Game::OnDestroy() {
    SoundMgr::Shutdown();
    Orrin::Shader::DisableKeyword("VQSOFTPARTICLES_ON");
}

void Game::OnApplicationPause(bool paused) {
    SoundMgr::SetPauseStatus(paused);
}

void Game::PlayVideo() {
    if (m_playVideoFinish) {
        return;
    }
    // Set when playback starts, not when it ends, so a second call during the trailer does
    // nothing.
    m_playVideoFinish = true;
    StartRoutine(PlayTrailer());
}

Orrin::Routine Game::PlayTrailer() {
    Orrin::FullScreenMovie& movie = Orrin::FullScreenMovie::Play(
        Orrin::Application::streamingAssetsPath() + "/Movie/trailer01.mp4",
        {.background = Orrin::Color{0, 0, 0, 1}, .cancelOnInput = true});
    co_await Orrin::Until(movie);
    co_await Orrin::NextFrame();
}

// The path is taken by value because the coroutine outlives the caller's statement; a reference
// could dangle after the first suspension.
Orrin::Routine Game::ReadData(std::string path) {
    Orrin::Log::Info(kSeparator);
    Orrin::Log::Info("ZUV " + path);
    auto request = Orrin::WebRequest::Get(path);
    request->Send();
    while (!request->isDone()) {
        co_await Orrin::NextFrame();
    }
    if (!request->error().empty()) {
        Orrin::Log::Info("ZUV Error:" + request->error());
    } else {
        Orrin::Log::Info("ZUV " + request->text());
        Orrin::Log::Info("ZUV " + std::to_string(request->text().size()));
    }
    std::ifstream bank(Orrin::Application::streamingAssetsPath() +
                       "/StaticAssets/Audio/GeneratedSoundBanks/iOS/Init.bnk");
    std::string first;
    // Reads up to the first newline; a missing or empty file logs nothing.
    if (std::getline(bank, first)) {
        Orrin::Log::Info(first);
    }
    Orrin::Log::Info(kSeparator);
}

}  // namespace Dorva
