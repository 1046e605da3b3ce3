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
#include "host/video/FullScreenMovie.h"
#include "presentation/audio/SoundMgr.h"
#include "presentation/render/ResolutionManager.h"

namespace Dorva {

namespace {
struct GameState {
    Orrin::Ref<Game> instance;
};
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

void Game::Awake() {
    State().instance = this;
}

void Game::Start() {
    m_resMgr = ResolutionManager::GetInstance();
    Orrin::Time::setTargetFrameRate(30);
    Orrin::Screen::setSleepTimeout(Orrin::SleepTimeout::NeverSleep);
    LuaManager::GetLuaManager().InitLuaVM();
    if (Orrin::SceneObject* keep = Orrin::SceneObject::Find("DontDestroy")) {
        Orrin::Object::DontDestroyOnLoad(keep);
    }
    GameRunning::Set(true);
}

void Game::Update() {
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
        handled = result.kind() == Orrin::ValueKind::Bool ? result.AsBool() : !result.isNil();
    }
    if (!handled) {
        // The SDK's exit dialog; without the SDK the back key quits.
        Orrin::Application::Quit(0);
    }
}

void Game::OnDisable() {
    GameRunning::Set(false);
}

void Game::OnDestroy() {
    SoundMgr::Shutdown();
}

void Game::OnApplicationPause(bool paused) {
    SoundMgr::SetPauseStatus(paused);
}

void Game::PlayVideo() {
    if (m_playVideoFinish) {
        return;
    }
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

}  // namespace Dorva
