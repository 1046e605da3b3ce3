#include "app/Client.h"

#include "app/Game.h"
#include "app/Packing.h"
#include "app/Registries.h"
#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Random.h"
#include "core/assets/Assets.h"
#include "core/framework/DorvaHelper.h"
#include "core/scheduling/Scheduler.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaManager.h"
#include "core/script/LuaSvrGameObject.h"
#include "core/time/TimeUtil.h"
#include "host/animation/Animation.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioMixer.h"
#include "host/cameras/CameraTypes.h"
#include "host/models/ModelReader.h"
#include "host/object/LayerMask.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/particles/Particles.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsTypes.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "host/platform/PlatformSession.h"
#include "host/platform/Time.h"
#include "host/platform/Window.h"
#include "host/render/Graphics.h"
#include "host/render/RenderComponentTypes.h"
#include "host/render/ScreenCapture.h"
#include "host/scene/SceneTypes.h"
#include "host/tween/Tweens.h"
#include "host/ui/UIComponentTypes.h"
#include "lua/BindingPass.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "presentation/audio/SoundMgr.h"
#include "ui/widgets/lists/ListTypes.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/lists/UITableViewCellSound.h"
#include "ui/widgets/locale/LocaleTypes.h"
#include "ui/widgets/locale/Localization.h"
#include "ui/widgets/text/UIRichText.h"
#include "world/camera/CameraComponents.h"
#include "world/input/InputComponents.h"

#include <fmt/format.h>

#include <filesystem>

namespace Dorva {

namespace fs = std::filesystem;

struct Client::Scope {
    explicit Scope(Orrin::Services& services) : scope(services) {}
    Orrin::Services::Scope scope;
};

Client::Client(PlayOptions options) : m_options(std::move(options)) {
    std::error_code error;
    if (m_options.game.empty() || !fs::is_directory(m_options.game, error)) {
        Orrin::Throw(Orrin::ErrorKind::IO,
                     fmt::format("{}: not a game folder or package",
                                 m_options.game.empty() ? "(none)" : m_options.game));
    }
    if (m_options.width <= 0 || m_options.height <= 0 || m_options.width > 16384 ||
        m_options.height > 16384) {
        Orrin::Throw(Orrin::ErrorKind::Argument,
                     fmt::format("--size {}x{}: expected a size from 1x1 to 16384x16384",
                                 m_options.width, m_options.height));
    }
    m_manifest = GameManifest::Read(m_options.game);
    const bool package = IsPackage(m_options.game);
    if (!package) {
        fs::path entry = fs::path(m_options.game) / "Resources" / "Launch" / "PreLauncher.lua";
        if (!fs::is_regular_file(entry, error)) {
            Orrin::Throw(Orrin::ErrorKind::IO,
                         fmt::format("{}: the game has no entry module", entry.string()));
        }
    }
    if (m_options.dataFolder.empty()) {
        m_options.dataFolder =
            (fs::temp_directory_path() / ("dorva-" + m_manifest.packageName)).string();
    }
    // A game folder is packed first, into its data folder, so that there is one loading path;
    // a second start repacks only what changed.
    m_package = package ? fs::path(m_options.game) : fs::path(m_options.dataFolder) / "Package";
    if (!package) {
        PackFolder(m_options.game, m_package);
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
    platform.gameFolder = m_package.string();
    platform.streamingAssetsFolder = m_package.string();
    platform.deviceFile = m_options.deviceFile;
    platform.inputFile = m_options.inputFile;
    Orrin::PlatformSession::Start(platform);
    Orrin::Resources::Mount(m_package / "Resources.awb");
    Orrin::Application::setIdentifier(m_manifest.packageName);
    Orrin::Application::setVersion(m_manifest.version);
    Orrin::Application::setProductName(m_manifest.productName);
    Orrin::LayerMask::SetNames(m_manifest.layers);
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
    Orrin::InstallCameras();
    Orrin::RegisterSceneTypes();
    Orrin::RegisterPhysicsTypes();
    Orrin::RegisterRenderComponentTypes();
    Orrin::RegisterUIComponentTypes();
    RegisterCameraComponents();
    RegisterInputComponents();
    RegisterLocaleTypes();
    RegisterListTypes();
    // Tables rebuild for the items scripts added right after the scripts' frame; cell clicks
    // sound through the sound manager.
    LuaSvrGameObject::SetTableViewUpdate([] { UITableView::UpdateByData(); });
    TableViewCellSound::SetPlayer([](std::string_view id) { SoundMgr::Play2D(id); });
    // Rich text parks its templates on a layer the game names.
    UIRichText::SetLayerLookup([layers = m_manifest.layers](std::string_view name) {
        for (const auto& [index, layer] : layers) {
            if (layer == name) {
                return index;
            }
        }
        return -1;
    });
    // Durations read their patterns from the language files.
    TimeUtil::SetLocalizer([](const std::string& key) { return Localization::Get(key); });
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
    // Modules come from the catalogue, and before it knows them from the built-in resources.
    LuaManager::SetSources([](const std::string& path) { return Assets::LoadBytes(path); },
                           [](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
                               auto* text = Orrin::Resources::Load<Orrin::TextAsset>(path);
                               if (text == nullptr) {
                                   return std::nullopt;
                               }
                               return text->bytes();
                           });
    DorvaLua::SetRegistries(&ScriptRegistries);
    LuaManager::SetScriptKey(m_manifest.scriptKey);

    // The framework's services live on its hidden object "__DORVA__".
    Scheduler::SetHostObject(+[]() -> Orrin::SceneObject& {
        DorvaHelper::Initialize();  // makes the object again if it was destroyed
        return *DorvaHelper::hostObject();
    });
    DorvaHelper::SetNextPass([](const Orrin::Action& step) { Scheduler::Timeout(step); });
    DorvaHelper::onInternalReload().Add(Orrin::Action([] { Scheduler::RemoveAll(); }));

    // The catalogue starts on the installed package; a script may start it again elsewhere.
    Assets::InitializeLocal();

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
