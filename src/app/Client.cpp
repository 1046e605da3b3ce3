#include "app/Client.h"

#include "app/Game.h"
#include "app/Packing.h"
#include "app/Registries.h"
#include "app/RunStats.h"
#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Random.h"
#include "base/time/Clock.h"
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"
#include "base/time/TimeZone.h"
#include "core/assets/Assets.h"
#include "core/codecs/JSON.h"
#include "core/framework/DorvaHelper.h"
#include "core/framework/FrameworkTypes.h"
#include "core/net/HelpHttp.h"
#include "core/net/Sock.h"
#include "core/scheduling/Scheduler.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaManager.h"
#include "core/script/LuaSvrGameObject.h"
#include "core/storage/DataFolders.h"
#include "core/time/TimeUtil.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationTypes.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetReaders.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioTypes.h"
#include "host/cameras/CameraTypes.h"
#include "host/java/Java.h"
#include "host/models/ModelReader.h"
#include "host/object/LayerMask.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/particles/ParticleTypes.h"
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
#include "host/render/Shader.h"
#include "host/render/SortingLayer.h"
#include "host/render/Texture2D.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Scenes.h"
#include "host/scene/Template.h"
#include "host/tween/Tweens.h"
#include "host/ui/UIResources.h"
#include "host/ui/UITypes.h"
#include "host/web/WebRequests.h"
#include "lua/BindingPass.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "presentation/audio/SoundMgr.h"
#include "presentation/audio/WSound.h"
#include "presentation/effects/EffectHost.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/imageeffects/EffectResources.h"
#include "presentation/imageeffects/ImageEffectTypes.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKUtil.h"
#include "services/LocalPushNotification.h"
#include "services/SDKManager.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/buttons/ButtonTypes.h"
#include "ui/widgets/buttons/ToggleSound.h"
#include "ui/widgets/controls/ControlResources.h"
#include "ui/widgets/controls/ControlTypes.h"
#include "ui/widgets/depth/DepthTypes.h"
#include "ui/widgets/depth/UIMaskShaders.h"
#include "ui/widgets/fitting/FittingTypes.h"
#include "ui/widgets/groups/GroupTypes.h"
#include "ui/widgets/guide/GuideTypes.h"
#include "ui/widgets/lists/ListTypes.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/lists/UITableViewCellSound.h"
#include "ui/widgets/locale/LocaleTypes.h"
#include "ui/widgets/locale/Localization.h"
#include "ui/widgets/motion/MotionTypes.h"
#include "ui/widgets/text/UIRichText.h"
#include "world/camera/CameraComponents.h"
#include "world/camera/ShakeCameraData.h"
#include "world/input/InputComponents.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace Dorva {

namespace fs = std::filesystem;

struct Client::Scope {
    explicit Scope(Orrin::Services& services) : scope(services) {}
    Orrin::Services::Scope scope;
};

namespace {

/// Pictures in bundles are their PNG or JPEG files, decoded into a readable texture.
void RegisterTextureReader() {
    Orrin::AssetReaders::Register(
        std::string(Orrin::Texture2D::StaticType().name()),
        Orrin::AssetReader{[](const Orrin::AssetSource& source) {
                               Orrin::Shared<Orrin::Texture2D> texture = Orrin::Texture2D::Create(
                                   1, 1, Orrin::TextureFormat::RGBA32, false);
                               texture->LoadImage(source.bytes);
                               return Orrin::Shared<Orrin::Object>(texture.TryGet());
                           },
                           {}});
}

/// Templates in bundles are their authored JSON text; references inside resolve through the
/// bundle's lookup.
void RegisterTemplateReader() {
    Orrin::AssetReaders::Register(
        "Orrin.Template",
        Orrin::AssetReader{[](const Orrin::AssetSource& source) {
                               std::string_view text(
                                   reinterpret_cast<const char*>(source.bytes.data()),
                                   source.bytes.size());
                               return Orrin::Shared<Orrin::Object>(Orrin::Template::Read(
                                   text, std::string(source.name), source.lookup));
                           },
                           [](Orrin::Object& asset) -> Orrin::SceneObject* {
                               auto* tmpl = dynamic_cast<Orrin::Template*>(&asset);
                               return tmpl ? &tmpl->root() : nullptr;
                           }});
}

/// The game's layer names, and the UI's own where the game gives them no number: the visible
/// UI, hidden views, and the style templates of rich-text labels. Views sort by six canvas
/// sorting layers.
void DefineLayers(const GameManifest& manifest) {
    Orrin::LayerMask::SetNames(manifest.layers);
    const std::pair<const char*, int> own[] = {{"UI", 5}, {"UIHideView", 6}, {"UICache", 7}};
    for (const auto& [name, preferred] : own) {
        if (Orrin::LayerMask::NameToLayer(name) >= 0) {
            continue;
        }
        int number = preferred;
        for (int free = 1; !Orrin::LayerMask::LayerToName(number).empty() && free < 32; ++free) {
            number = free;
        }
        if (Orrin::LayerMask::LayerToName(number).empty()) {
            Orrin::LayerMask::Define(number, name);
        }
    }
    Orrin::SortingLayer::Define({"Default", "UIEffect", "HighUI", "Topmost", "Guide", "Max"});
}
// Where the program lies: relative Java class path entries not in the game folder are found
// there (the build puts the desktop stand-ins next to it).
fs::path ProgramFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

Orrin::JavaOptions JavaOptionsFor(const GameManifest& manifest, const PlayOptions& options) {
    Orrin::JavaOptions java;
    fs::path game = options.game;
    for (const std::string& entry : manifest.javaClasses) {
        fs::path path = entry;
        std::error_code error;
        if (path.is_relative()) {
            path = fs::exists(game / path, error) ? game / path : ProgramFolder() / path;
        }
        java.classPath.push_back(path.string());
    }
    java.activityClass = manifest.javaActivity;
    if (!manifest.javaSettings.empty()) {
        java.settingsPath = (game / manifest.javaSettings).string();
    }
    java.gameFolder = fs::absolute(game).string();
    java.dataFolder = options.dataFolder;
    return java;
}

}  // namespace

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
    if (!m_options.statsFile.empty()) {
        m_stats = std::make_unique<RunStats>(m_options.statsFile, m_options.statsEvery);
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
    DataFolders::SetPersistentDataPath(platform.dataFolder);
    DataFolders::SetStreamingAssetsPath(platform.streamingAssetsFolder);
    Orrin::Resources::Mount(m_package / "Resources.awb");
    Orrin::Application::setIdentifier(m_manifest.packageName);
    Orrin::Application::setVersion(m_manifest.version);
    Orrin::Application::setProductName(m_manifest.productName);
    Orrin::Random::SeedDefault(static_cast<std::uint32_t>(m_options.seed));
    if (m_options.headless) {
        // A headless run's calendar starts at one instant and moves with its stepped frames, in
        // UTC, so that two runs of one input file see the same dates and times.
        const std::int64_t start = Orrin::DateTime(2026, 1, 1, Orrin::DateTimeKind::Utc).ticks();
        Orrin::Clock::SetSource([start] {
            return start + static_cast<std::int64_t>(Orrin::Time::unscaledTimeAsDouble() *
                                                     Orrin::TimeSpan::TicksPerSecond);
        });
        Orrin::Clock::SetZone(Orrin::TimeZone::Utc());
    }
    Orrin::World& world = Orrin::World::Current();
    // Java runs only for a game that names its classes; without it every Java target is absent.
    if (!m_manifest.javaClasses.empty()) {
        try {
            Orrin::Java::Start(JavaOptionsFor(m_manifest, m_options), world);
        } catch (const Orrin::Error& error) {
            Orrin::Log::Error("Java does not start: " + error.message());
        }
    }
    // The host's layers add their per-frame work.
    if (!m_options.headless) {
        Orrin::AudioMixer::Current().setOutput(Orrin::AudioOutput::System);
    }
    Orrin::AudioMixer::Install();
    Orrin::Physics::Install();
    Orrin::Animation::Install();
    // Bundles may hold models: they load as templates of their scenes.
    Orrin::ModelReader::RegisterReader();
    RegisterTemplateReader();
    RegisterTextureReader();
    Orrin::Particles::Install();
    Orrin::InstallCameras();
    // Scenes load from the open bundles by name or path. The empty scene that scene changes
    // pass through is always there, also for a game that ships none.
    Orrin::Scenes::SetFileReader([](const std::string& path) -> std::optional<std::string> {
        if (auto text = Orrin::AssetBundle::FindSceneText(path)) {
            return text;
        }
        if (path == "empty") {
            return std::string(R"({"name": "empty", "roots": []})");
        }
        return std::nullopt;
    });
    // Templates and scenes name the classes they carry.
    Orrin::RegisterSceneTypes();
    Orrin::RegisterPhysicsTypes();
    Orrin::RegisterRenderComponentTypes();
    Orrin::RegisterParticleTypes();
    Orrin::RegisterAnimationTypes();
    Orrin::RegisterUITypes();
    RegisterFrameworkTypes();
    RegisterCameraComponents();
    RegisterInputComponents();
    RegisterLocaleTypes();
    RegisterViewTypes();
    RegisterButtonTypes();
    RegisterGroupTypes();
    RegisterControlTypes();
    RegisterDepthTypes();
    RegisterFittingTypes();
    RegisterMotionTypes();
    RegisterGuideTypes();
    ToggleSound::SetPlayer(+[](std::string_view sound) { SoundMgr::Play2D(sound); });
    DefineLayers(m_manifest);
    RegisterListTypes();
    Orrin::RegisterAudioTypes();
    RegisterSoundTypes();
    RegisterEffectTypes();
    RegisterImageEffectTypes();
    // Tables rebuild for the items scripts added right after the scripts' frame; cell clicks
    // sound through the sound manager.
    LuaSvrGameObject::SetTableViewUpdate([] { UITableView::UpdateByData(); });
    TableViewCellSound::SetPlayer([](std::string_view id) { SoundMgr::Play2D(id); });
    // Rich text parks its templates on a layer the game names.
    UIRichText::SetLayerLookup(
        [](std::string_view name) { return Orrin::LayerMask::NameToLayer(name); });
    // Durations read their patterns from the language files.
    TimeUtil::SetLocalizer([](const std::string& key) { return Localization::Get(key); });
    // "UI/Default" and its kin are found by name before any graphic has asked for them.
    Orrin::Shader::SetFinder(&Orrin::UIResources::FindShader);
    // The built-in materials, shaders and textures are there for scripts and authored files
    // from the start, before the first component that uses one.
    ControlResources::Install();
    UIMaskShaders::Install();
    Dorva::EffectResources::Install();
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
    // Sockets and web requests answer on the main thread, before the script tick.
    world.Install(Orrin::Phase::Update, -90, [] {
        Sock::PollAll();
        Orrin::WebRequests::Poll();
    });
    Orrin::Application::pauseChanged().Add(Orrin::PauseChanged([&world](bool paused) {
        world.Broadcast([paused](Orrin::Component& c) { c.OnApplicationPause(paused); });
    }));
    Orrin::Application::focusChanged().Add(Orrin::FocusChanged([&world](bool focused) {
        world.Broadcast([focused](Orrin::Component& c) { c.OnApplicationFocus(focused); });
    }));
    Orrin::Application::quitting().Add(Orrin::Action(
        [&world] { world.Broadcast([](Orrin::Component& c) { c.OnApplicationQuit(); }); }));
    if (m_stats) {
        m_stats->Install();
    }
    if (hostReady) {
        hostReady();
    }
    StartScripts();
}

void Client::StartScripts() {
    // The script host's first use starts the chat SDK, so this comes before anything else.
    DorvaLua::SetChatStart([] { External::DorvaSDKUtil::InitChatSDK(); });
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
    // The SDK joins the start-up: its message object before the entry module, its handlers
    // after it, and the channel from the package's meta-data.
    LuaManager::Hooks hooks;
    hooks.sdkInit = [] { SDKManager::Init(); };
    hooks.sdkStart = [] { SDKManager::Start(); };
    hooks.metaData = [](const std::string& key) {
        return External::DorvaSDKUtil::GetPackageMetaData(key).value_or("");
    };
    LuaManager::SetHooks(std::move(hooks));
    if (auto token = m_manifest.keys.find("purchaseNotice"); token != m_manifest.keys.end()) {
        External::DorvaSDK::SetNoticeToken(token->second);
    }
    auto key = [&](const char* name, const char* fallback) {
        auto found = m_manifest.keys.find(name);
        return found == m_manifest.keys.end() ? std::string(fallback) : found->second;
    };
    Game::SetAttribution(key("attribution", ""),
                         key("attributionReceiver", "AttributionCallbacks"));
    External::LocalPushNotification::SetRoutineHost(
        []() -> Orrin::ScriptComponent* { return Game::Instance(); });
    LuaManager::SetScriptKey(m_manifest.scriptKey);

    // The framework's services live on its hidden object "__DORVA__".
    Scheduler::SetHostObject(+[]() -> Orrin::SceneObject& {
        DorvaHelper::Initialize();  // makes the object again if it was destroyed
        return *DorvaHelper::hostObject();
    });
    DorvaHelper::SetNextPass([](const Orrin::Action& step) { Scheduler::Timeout(step); });
    HelpHttp::SetJsonCodec({[](std::string_view text) { return JSON::Parse(text); },
                            [](const Orrin::Value& value) { return JSON::Stringify(value); }});
    TimeUtil::SetTimeScaleHook({[](float scale, float fixedDeltaTime) {
                                    Orrin::Time::setTimeScale(scale);
                                    Orrin::Time::setFixedDeltaTime(fixedDeltaTime);
                                },
                                [] { return Orrin::Time::targetFrameRate(); }});
    DorvaHelper::onInternalReload().Add(Orrin::Action([] { Scheduler::RemoveAll(); }));
    // An effect object's camera shake, which effects start for the order types that shake.
    EffectHost::SetShake(
        [](Orrin::SceneObject& object) -> Orrin::Component* {
            return object.GetComponent<ShakeCameraData>();
        },
        [](Orrin::Component& shake, int orderType) {
            static_cast<ShakeCameraData&>(shake).StartShake(orderType);
        });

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
    if (m_options.headless && Orrin::Java::available()) {
        // Answers the Java side has promised arrive before the frame, so that a headless run
        // goes the same way every time.
        if (!Orrin::Java::Settle(5.0)) {
            Orrin::Log::Warning("Java: a promised message did not come within 5 s");
        }
    }
    Orrin::FrameTimes times;
    times.deltaTime = Orrin::Time::deltaTime();
    times.unscaledDeltaTime = Orrin::Time::unscaledDeltaTime();
    times.time = Orrin::Time::timeAsDouble();
    times.unscaledTime = Orrin::Time::unscaledTime();
    times.fixedDeltaTime = Orrin::Time::fixedDeltaTime();
    times.maximumDeltaTime = Orrin::Time::maximumDeltaTime();
    if (m_stats) {
        m_stats->BeginFrame();
    }
    Orrin::World::Current().RunFrame(times);
    ++m_framesRun;
    bool over =
        Orrin::Application::isQuitting() || (m_options.frames && m_framesRun >= *m_options.frames);
    SaveScreenshots(over);
    if (m_stats) {
        m_stats->EndFrame(m_framesRun, script(), over);
    }
    if (Orrin::Window::HasContext() && !Orrin::Window::headless()) {
        Orrin::Graphics::PresentScreenSurface();
        Orrin::Window::SwapBuffers();
    }
    Orrin::PlatformSession::EndFrame();
    return !over;
}

void Client::SaveScreenshots(bool lastFrame) {
    std::vector<std::string> names = Orrin::PlatformSession::TakeScreenshots();
    if (names.empty() && !(lastFrame && !m_options.screenshot.empty())) {
        return;
    }
    Orrin::Window::EnsureContext();
    // An input file's screenshots go beside `--screenshot`'s file, else into the data folder.
    fs::path folder = m_options.screenshot.empty() ? fs::path(m_options.dataFolder)
                                                   : fs::path(m_options.screenshot).parent_path();
    for (const std::string& name : names) {
        Orrin::ScreenCapture::CaptureScreenshot((folder / name).string());
    }
    if (lastFrame && !m_options.screenshot.empty()) {
        Orrin::ScreenCapture::CaptureScreenshot(m_options.screenshot);
    }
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
