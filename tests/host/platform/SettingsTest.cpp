/*
 * Checks that settings keep their values and kinds across restarts, and that interrupted saves and
 * damaged files do not lose data. Each call of Run acts as one start of the client with fresh
 * services, so whatever a later Run sees has come from the file on disk. Between runs the tests
 * read or write that file directly to set up a crash or damage.
 */
#include "host/platform/Settings.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Orrin;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public testing::Test {
protected:
    // Process id and test name together give every test a folder of its own, even when several run
    // at once.
    fs::path folder = fs::temp_directory_path() /
                      ("settings-test-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path File() const { return folder / Settings::kFileName; }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }

    // One run of the client: its own host state, the data folder, the store opened at start.
    template <class F>
    void Run(F body) {
        Services services;
        // Ends before the services it refers to, being declared after them. Both are gone when Run
        // returns, so nothing in memory can reach the next Run.
        Services::Scope scope(services);
        Log::SetEcho(false);
        Application::SetFolders({.persistentDataPath = folder.string()});
        body();
    }
};

}  // namespace

TEST_F(SettingsTest, ValuesSurviveARestartWithTheirKinds) {
    Run([] {
        Settings::SetInt("level", 12);
        Settings::SetFloat("volume", 0.1f);
        Settings::SetString("Language", "Local/zh-CN.txt");
        // Non-ASCII text, quotes and a line break all need correct escaping in the JSON file to
        // come back unchanged.
        Settings::SetString("name", "\xe5\x8b\x87\xe8\x80\x85 \"one\"\n");
        Settings::SetInt("gone", 1);
        Settings::DeleteKey("gone");
        Settings::Save();
    });
    EXPECT_NE(Read(File()).find("\"volume\": 0.1"), std::string::npos) << Read(File());
    Run([] {
        EXPECT_EQ(Settings::GetInt("level"), 12);
        // Exact on purpose: the number written as text must read back as the very same float.
        EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
        EXPECT_EQ(Settings::GetString("Language"), "Local/zh-CN.txt");
        EXPECT_EQ(Settings::GetString("name"), "\xe5\x8b\x87\xe8\x80\x85 \"one\"\n");
        EXPECT_FALSE(Settings::HasKey("gone"));
        // Another kind than the one stored answers the default.
        EXPECT_EQ(Settings::GetInt("volume", -1), -1);
        EXPECT_EQ(Settings::GetString("level", "none"), "none");
        EXPECT_EQ(Settings::GetFloat("missing", 2.5f), 2.5f);
        Settings::DeleteAll();
        // DeleteAll reaches the disk through this save; the run below would otherwise still find
        // "level".
        Settings::Save();
    });
    Run([] { EXPECT_FALSE(Settings::HasKey("level")); });
}

TEST_F(SettingsTest, AKillBetweenWritingAndRenamingKeepsTheLastSave) {
    Run([] {
        Settings::SetInt("coins", 100);
        Settings::Save();
    });
    // What a run killed after writing the temporary file, before the rename, leaves behind.
    Write(folder / (std::string(Settings::kFileName) + ".tmp"), "{\"coins\": 2");
    Run([this] {
        // The half-written temporary file is neither loaded nor reported. The next save overwrites
        // it and renames it away.
        EXPECT_EQ(Settings::GetInt("coins"), 100);
        EXPECT_EQ(Log::errorCount(), 0);
        Settings::SetInt("coins", 150);
        Settings::Save();
        EXPECT_FALSE(fs::exists(folder / (std::string(Settings::kFileName) + ".tmp")));
    });
    Run([] { EXPECT_EQ(Settings::GetInt("coins"), 150); });
}

TEST_F(SettingsTest, AnUnreadableFileIsReportedAndKeptAside) {
    // Four ways to be unreadable: JSON cut short, a list where an object belongs, a value of a
    // kind settings do not have, and a whole number beyond the 32-bit limit of 2147483647.
    const char* broken[] = {"{\"coins\": ", "[1, 2]", "{\"coins\": true}",
                            "{\"coins\": 99999999999}"};
    for (const char* text : broken) {
        // Replaces the good file that the previous pass saved, so each text is met by a fresh
        // start.
        Write(File(), text);
        Run([&] {
            EXPECT_FALSE(Settings::HasKey("coins")) << text;
            // One error for each damaged file, counted from zero in every run.
            EXPECT_EQ(Log::errorCount(), 1) << text;
            Settings::SetInt("coins", 5);
            Settings::Save();
        });
        // The damaged text is moved aside unchanged before the new save, and each pass replaces
        // the copy of the one before.
        EXPECT_EQ(Read(folder / (std::string(Settings::kFileName) + ".bad")), text);
        Run([] { EXPECT_EQ(Settings::GetInt("coins"), 5); });
    }
}

TEST_F(SettingsTest, RefusesWhatTheFileCouldNotHold) {
    Run([] {
        // Bad values are refused when set, not when saved: neither byte string is complete UTF-8,
        // and JSON has no infinity. A refused key is not stored.
        EXPECT_THROW(Settings::SetString("bad", "\xff\xfe"), Error);
        EXPECT_THROW(Settings::SetInt("\xc3", 1), Error);
        EXPECT_THROW(Settings::SetFloat("speed", INFINITY), Error);
        EXPECT_FALSE(Settings::HasKey("speed"));
    });
    Services services;
    Services::Scope scope(services);
    Settings::Open("");
    Settings::SetInt("a", 1);
    EXPECT_EQ(Settings::GetInt("a"), 1);
    // Values work in memory in this store; it is saving that throws.
    EXPECT_THROW(Settings::Save(), Error);
}
