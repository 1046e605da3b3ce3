/*
 * Gives each test its own temporary game folder, boots a headless client on it and steps that
 * client by hand. Files go in first; Boot then starts the client and subscribes to its log,
 * splitting messages into plain lines and problems. Eval builds on Lua and passes its result back
 * through a script global. At tear-down the client stops before the problems are compared with the
 * announced ones, so problems logged while stopping can still count.
 */
#include "support/ClientFixture.h"

#include "core/script/LuaManager.h"
#include "host/platform/Input.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"

#include <atomic>
#include <fstream>

namespace Dorva::Testing {

namespace fs = std::filesystem;

ClientFixture::ClientFixture() {
    static std::atomic<int> s_counter{0};
    // The process id keeps parallel test processes apart, the counter the fixtures within one: the
    // third in process 812 gets dorva-test-812-3.
    gameFolder = fs::temp_directory_path() /
                 ("dorva-test-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
    fs::remove_all(gameFolder);
    fs::create_directories(gameFolder);
}

ClientFixture::~ClientFixture() {
    // The client goes before its folder, so it never runs on deleted files; the error code keeps
    // the removal from throwing out of a destructor.
    client.reset();
    std::error_code ignored;
    fs::remove_all(gameFolder, ignored);
}

void ClientFixture::AddFile(const std::string& path, const std::string& text) {
    fs::path file = gameFolder / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void ClientFixture::Boot(PlayOptions options) {
    if (!fs::exists(gameFolder / "Resources/Launch/PreLauncher.lua")) {
        SetEntry("");
    }
    options.game = gameFolder.string();
    options.headless = true;
    // A data folder chosen by the caller is kept, whereas game and headless are overwritten.
    if (options.dataFolder.empty()) {
        options.dataFolder = (gameFolder / "data").string();
    }
    client = std::make_unique<Client>(options);
    // The log lives in the client's host state: listen as soon as it exists.
    client->Start([this] {
        Orrin::Log::SetEcho(false);
        Orrin::Log::messageReceived().Add(Orrin::LogMessageReceived(
            [this](const std::string& text, const std::string&, Orrin::LogType type) {
                if (type == Orrin::LogType::Log) {
                    m_lines.push_back(text);
                } else {
                    m_problems.push_back(text);
                }
            }));
    });
}

void ClientFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        client->RunFrame();
    }
}

void ClientFixture::StartScripts() {
    for (int i = 0; i < 100 && !LuaManager::isLuaVMInit(); ++i) {
        client->RunFrame();
    }
    EXPECT_TRUE(LuaManager::isLuaVMInit()) << "the scripts did not start in 100 frames";
}

void ClientFixture::Lua(const std::string& code) {
    try {
        Lua::Run(client->script(), code, "test");
    } catch (const std::exception& error) {
        ADD_FAILURE() << "script error: " << error.what();
        if (!m_problems.empty()) {
            m_problems.pop_back();  // the traceback of that error
        }
    }
}

std::string ClientFixture::Eval(const std::string& expression) {
    Lua("__result = tostring(" + expression + ")");
    lua_State* L = client->script();
    lua_getglobal(L, "__result");
    // The text belongs to the Lua value, so it is copied before the pop.
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return text;
}

long long ClientFixture::EvalInt(const std::string& expression) {
    return std::stoll(Eval("math.tointeger(" + expression + ")"));
}

void ClientFixture::Tap(Orrin::Vector2 position, int fingerId) {
    // Press and release each get a frame, so the client runs once with the finger down.
    Orrin::Input::PressTouch(fingerId, position);
    Frames(1);
    Orrin::Input::ReleaseTouch(fingerId, position);
    Frames(1);
}

void ClientFixture::CheckLog() {
    if (m_anyLog) {
        return;
    }
    // Matching is by position: with two expected parts, the third problem fails whatever it says.
    for (std::size_t i = 0; i < m_problems.size(); ++i) {
        if (i < m_expected.size()) {
            EXPECT_NE(m_problems[i].find(m_expected[i]), std::string::npos)
                << "logged \"" << m_problems[i] << "\", expected \"" << m_expected[i] << "\"";
        } else {
            ADD_FAILURE() << "unexpected log: " << m_problems[i];
        }
    }
    EXPECT_GE(m_problems.size(), m_expected.size()) << "an expected log line never came";
}

void ClientFixture::TearDown() {
    if (client) {
        client->Stop();
    }
    CheckLog();
}

}  // namespace Dorva::Testing
