#include "app/Client.h"

#include "app/Game.h"
#include "app/Registries.h"
#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Random.h"
#include "core/framework/DorvaHelper.h"
#include "core/scheduling/Scheduler.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaManager.h"
#include "host/animation/Animation.h"
#include "host/audio/AudioMixer.h"
#include "host/models/ModelReader.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/particles/Particles.h"
#include "host/physics/Physics.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "host/platform/PlatformSession.h"
#include "host/platform/Time.h"
#include "host/platform/Window.h"
#include "host/render/Graphics.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Shader.h"
#include "host/tween/Tweens.h"
#include "host/ui/UIResources.h"
#include "lua/BindingPass.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Dorva {

namespace fs = std::filesystem;

struct Client::Scope {
    explicit Scope(Orrin::Services& services) : scope(services) {}
    Orrin::Services::Scope scope;
};

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

Client::Client(PlayOptions options) : m_options(std::move(options)) {
    std::error_code error;
    if (m_options.game.empty() || !fs::is_directory(m_options.game, error)) {
        Orrin::Throw(Orrin::ErrorKind::IO,
                     fmt::format("{}: not a game folder",
                                 m_options.game.empty() ? "(none)" : m_options.game));
    }
    if (m_options.width <= 0 || m_options.height <= 0 || m_options.width > 16384 ||
        m_options.height > 16384) {
        Orrin::Throw(Orrin::ErrorKind::Argument,
                     fmt::format("--size {}x{}: expected a size from 1x1 to 16384x16384",
                                 m_options.width, m_options.height));
    }
    m_manifest = GameManifest::Read(m_options.game);
    fs::path entry = fs::path(m_options.game) / "Resources" / "Launch" / "PreLauncher.lua";
    if (!fs::is_regular_file(entry, error)) {
        Orrin::Throw(Orrin::ErrorKind::IO,
                     fmt::format("{}: the game has no entry module", entry.string()));
    }
    if (m_options.dataFolder.empty()) {
        m_options.dataFolder =
            (fs::temp_directory_path() / ("dorva-" + m_manifest.packageName)).string();
    }
}

Client::~Client() {
    Stop();
}

void Client::Start(const std::function<void()>& hostReady) {
    if (m_started) {
        return;
    }
    m_started = true;
    m_services = std::make_unique<Orrin::Services>();
    m_scope = std::make_unique<Scope>(*m_services);
    fs::create_directories(m_options.dataFolder);

    Orrin::PlatformOptions platform;
    platform.headless = m_options.headless;
    platform.width = m_options.width;
    platform.height = m_options.height;
    platform.title = m_manifest.productName;
    platform.dataFolder = m_options.dataFolder;
    platform.gameFolder = m_options.game;
    platform.streamingAssetsFolder = (fs::path(m_options.game) / "StreamingAssets").string();
    platform.deviceFile = m_options.deviceFile;
    platform.inputFile = m_options.inputFile;
    Orrin::PlatformSession::Start(platform);
    Orrin::Application::setIdentifier(m_manifest.packageName);
    Orrin::Application::setVersion(m_manifest.version);
    Orrin::Application::setProductName(m_manifest.productName);
    Orrin::Random::SeedDefault(static_cast<std::uint32_t>(m_options.seed));
    Orrin::World& world = Orrin::World::Current();
    // The host's layers add their per-frame work.
    if (!m_options.headless) {
        Orrin::AudioMixer::Current().setOutput(Orrin::AudioOutput::System);
    }
    Orrin::AudioMixer::Install();
    Orrin::Physics::Install();
    Orrin::Animation::Install();
    // Bundles may hold models: they load as templates of their scenes.
    Orrin::ModelReader::RegisterReader();
    Orrin::Particles::Install();
    // "UI/Default" and its kin are found by name before any graphic has asked for them.
    Orrin::Shader::SetFinder(&Orrin::UIResources::FindShader);
    // Tweens run before the update hooks (the script tick among them), after the late ones,
    // and in each physics step.
    world.Install(Orrin::Phase::Update, -100, [] {
        Orrin::Tweens::Update(Orrin::UpdateType::Normal, Orrin::Time::deltaTime(),
                              Orrin::Time::unscaledDeltaTime());
    });
    world.Install(Orrin::Phase::LateUpdate, 100, [] {
        Orrin::Tweens::Update(Orrin::UpdateType::Late, Orrin::Time::deltaTime(),
                              Orrin::Time::unscaledDeltaTime());
    });
    world.Install(Orrin::Phase::FixedStep, -100, [] {
        Orrin::Tweens::Update(Orrin::UpdateType::Fixed, Orrin::Time::fixedDeltaTime(),
                              Orrin::Time::fixedDeltaTime());
    });
    Orrin::Application::pauseChanged().Add(Orrin::PauseChanged([&world](bool paused) {
        world.Broadcast([paused](Orrin::Component& c) { c.OnApplicationPause(paused); });
    }));
    Orrin::Application::focusChanged().Add(Orrin::FocusChanged([&world](bool focused) {
        world.Broadcast([focused](Orrin::Component& c) { c.OnApplicationFocus(focused); });
    }));
    Orrin::Application::quitting().Add(Orrin::Action(
        [&world] { world.Broadcast([](Orrin::Component& c) { c.OnApplicationQuit(); }); }));
    if (hostReady) {
        hostReady();
    }
    StartScripts();
}

void Client::StartScripts() {
    fs::path game = m_options.game;
    auto readUnder = [game](const fs::path& root) {
        return [game, root](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            if (path.find("..") != std::string::npos || (!path.empty() && path.front() == '/')) {
                return std::nullopt;
            }
            auto bytes = ReadFile(game / root / path);
            if (!bytes) {
                return std::nullopt;
            }
            return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
        };
    };
    // Until the game is packed, its catalogue is its folder: "Lua/A/B.lua.bytes" is the
    // module file Lua/A/B.lua, and built-in resources are files under Resources/.
    auto modules = readUnder("Lua");
    LuaManager::SetSources(
        [modules](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            constexpr std::string_view kPrefix = "Lua/";
            constexpr std::string_view kSuffix = ".bytes";
            if (path.size() <= kPrefix.size() + kSuffix.size() || path.rfind(kPrefix, 0) != 0) {
                return std::nullopt;
            }
            return modules(
                path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size()));
        },
        readUnder("Resources"));
    DorvaLua::SetRegistries(&ScriptRegistries);
    LuaManager::SetScriptKey(m_manifest.scriptKey);

    // The framework's services live on its hidden object "__DORVA__".
    Scheduler::SetHostObject(+[]() -> Orrin::SceneObject& {
        DorvaHelper::Initialize();  // makes the object again if it was destroyed
        return *DorvaHelper::hostObject();
    });
    DorvaHelper::SetNextPass([](const Orrin::Action& step) { Scheduler::Timeout(step); });
    DorvaHelper::onInternalReload().Add(Orrin::Action([] { Scheduler::RemoveAll(); }));

    // The default first scene: "DontDestroy" carries the start-up component.
    auto* keep = new Orrin::SceneObject("DontDestroy");
    keep->setTag("DontDestroy");
    keep->AddComponent<Game>();
}

bool Client::RunFrame() {
    if (!m_started) {
        Start();
    }
    if (m_stopped || Orrin::Application::isQuitting() ||
        (m_options.frames && m_framesRun >= *m_options.frames)) {
        return false;
    }
    Orrin::PlatformSession::BeginFrame();
    Orrin::FrameTimes times;
    times.deltaTime = Orrin::Time::deltaTime();
    times.unscaledDeltaTime = Orrin::Time::unscaledDeltaTime();
    times.time = Orrin::Time::timeAsDouble();
    times.unscaledTime = Orrin::Time::unscaledTime();
    times.fixedDeltaTime = Orrin::Time::fixedDeltaTime();
    times.maximumDeltaTime = Orrin::Time::maximumDeltaTime();
    Orrin::World::Current().RunFrame(times);
    ++m_framesRun;
    bool over =
        Orrin::Application::isQuitting() || (m_options.frames && m_framesRun >= *m_options.frames);
    if (over && !m_options.screenshot.empty()) {
        Orrin::Window::EnsureContext();
        Orrin::ScreenCapture::CaptureScreenshot(m_options.screenshot);
    }
    if (Orrin::Window::HasContext() && !Orrin::Window::headless()) {
        Orrin::Graphics::PresentScreenSurface();
        Orrin::Window::SwapBuffers();
    }
    Orrin::PlatformSession::EndFrame();
    return !over;
}

int Client::Run() {
    Start();
    while (RunFrame()) {
    }
    Stop();
    return m_exitCode;
}

void Client::Stop() {
    if (!m_started || m_stopped) {
        return;
    }
    m_stopped = true;
    Orrin::PlatformSession::Finish();
    m_exitCode = Orrin::Application::exitCode();
    if (m_options.failOnError && Orrin::Log::errorCount() > 0 && m_exitCode == 0) {
        m_exitCode = 1;
    }
    // The host's state goes first, newest first, while the scripts its destroy hooks call can
    // still be reached; then the script state closes.
    lua_State* script = DorvaLua::G();
    m_services->Shutdown();
    Lua::Close(script);
    m_services->Shutdown();
    m_scope.reset();
    m_services.reset();
}

int Client::exitCode() const {
    return m_exitCode;
}

lua_State* Client::script() const {
    return m_started && !m_stopped ? DorvaLua::G() : nullptr;
}

}  // namespace Dorva
