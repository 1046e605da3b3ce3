#include "app/Client.h"

#include "app/Registries.h"
#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Random.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "host/platform/PlatformSession.h"
#include "host/platform/Time.h"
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

constexpr const char* kEntryModule = "Launch.PreLauncher";
constexpr const char* kVersion = "Orrin 1.0";

/// print(...): one log line, the arguments' text forms joined by tabs.
int Print(lua_State* L) {
    int count = lua_gettop(L);
    std::string line;
    for (int i = 1; i <= count; ++i) {
        std::size_t length = 0;
        const char* text = luaL_tolstring(L, i, &length);
        if (i > 1) {
            line += '\t';
        }
        line.append(text, length);
        lua_pop(L, 1);
    }
    Orrin::Log::Info(line);
    return 0;
}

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
    Orrin::World::Current();
    if (hostReady) {
        hostReady();
    }
    StartScripts();
}

std::string Client::ModulePath(std::string_view module) const {
    // "A.lua" names the file A.lua; every other dot is a folder.
    std::string name(module);
    bool hasSuffix = name.size() > 4 && name.compare(name.size() - 4, 4, ".lua") == 0;
    if (hasSuffix) {
        name.resize(name.size() - 4);
    }
    for (char& c : name) {
        if (c == '.') {
            c = '/';
        }
    }
    return name + ".lua";
}

void Client::StartScripts() {
    m_script = Lua::Open();
    lua_State* L = m_script;
    lua_pushcfunction(L, &Print);
    lua_setglobal(L, "print");
    lua_pushboolean(L, true);
    lua_setglobal(L, "__ANDROID");
    lua_pushboolean(L, false);
    lua_setglobal(L, "__EDITOR");
    lua_pushstring(L, kVersion);
    lua_setglobal(L, "__ORRIN_VERSION");

    fs::path game = m_options.game;
    Lua::Runtime::Of(L).setLoader([this, game](std::string_view module) {
        std::string file = ModulePath(module);
        if (file.find("..") != std::string::npos || (!file.empty() && file.front() == '/')) {
            return std::optional<std::string>();
        }
        for (const char* root : {"Resources", "Lua"}) {
            if (auto bytes = ReadFile(game / root / file)) {
                return bytes;
            }
        }
        return std::optional<std::string>();
    });

    auto pass = Lua::BindingPass(L, ScriptRegistries(), nullptr, nullptr);
    Orrin::Wait next;
    while (pass->Resume(next)) {
    }
    try {
        Lua::Require(L, kEntryModule);
    } catch (const Orrin::Error& error) {
        // The traceback is in the log already; the client runs on, as it does after any
        // script error.
    }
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
    Lua::Runtime::Of(m_script).Tick();
    Orrin::PlatformSession::EndFrame();
    ++m_framesRun;
    return !Orrin::Application::isQuitting() &&
           !(m_options.frames && m_framesRun >= *m_options.frames);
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
    m_services->Shutdown();
    Lua::Close(m_script);
    m_script = nullptr;
    m_services->Shutdown();
    m_scope.reset();
    m_services.reset();
}

int Client::exitCode() const {
    return m_exitCode;
}

}  // namespace Dorva
