/*
 * Runs the whole platform session headless against a temporary folder: Start, then BeginFrame and
 * EndFrame until the input script quits, then Finish. It checks that scripted input, time, exit
 * code and saved settings fit together, and that a bad input or device file makes Start throw with
 * no window left open.
 */
#include "host/platform/PlatformSession.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Input.h"
#include "host/platform/Settings.h"
#include "host/platform/Time.h"
#include "host/platform/Window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Orrin;
namespace fs = std::filesystem;

namespace {

class PlatformSessionTest : public testing::Test {
protected:
    // The process id keeps test runs at the same time apart. Both tests use this one path, so
    // SetUp empties it first.
    fs::path folder =
        fs::temp_directory_path() / ("platform-session-test-" + std::to_string(::getpid()));
    Services services;
    Services::Scope scope{services};

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const char* name, const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    }
};

}  // namespace

TEST_F(PlatformSessionTest, AHeadlessRunPlaysItsInputAndSavesOnTheWayOut) {
    PlatformOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    options.dataFolder = (folder / "data").string();
    options.inputFile = Write("input.txt", "2 touch down 0 5 5\n3 touch up 0 5 5\n6 quit 7\n");
    PlatformSession::Start(options);
    EXPECT_TRUE(Window::headless());
    EXPECT_EQ(Window::width(), 320);
    EXPECT_EQ(Application::temporaryCachePath(), (folder / "data" / "cache").string());

    std::vector<int> touchFrames;
    // Only the script's quit on frame 6 ends this loop.
    while (!Application::isQuitting()) {
        PlatformSession::BeginFrame();
        if (Input::touchCount() > 0) {
            touchFrames.push_back(Time::frameCount());
        }
        PlatformSession::EndFrame();
    }
    Settings::SetInt("runs", 1);
    PlatformSession::Finish();

    // Six steps of 1/30 s make 0.2 s, however long the machine took. The counters can still be
    // read after Finish.
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_FLOAT_EQ(Time::time(), 6.0f / 30.0f);
    EXPECT_EQ(touchFrames, (std::vector<int>{2, 3}));
    EXPECT_EQ(Application::exitCode(), 7);
    // The test does not call Save, so the file shows that Finish wrote the settings.
    EXPECT_TRUE(fs::exists(folder / "data" / Settings::kFileName));
}

TEST_F(PlatformSessionTest, ABadFileStopsTheStartBeforeAnythingOpens) {
    PlatformOptions options;
    options.headless = true;
    // Lifts a finger that was never put down, which the script parser refuses.
    options.inputFile = Write("input.txt", "1 touch up 0 5 5\n");
    EXPECT_THROW(PlatformSession::Start(options), Error);
    // With the input file gone, the second Start can only fail on the device file, whose dpi is
    // text.
    options.inputFile.clear();
    options.deviceFile = Write("device.json", "{\"dpi\": \"high\"}");
    EXPECT_THROW(PlatformSession::Start(options), Error);
    EXPECT_FALSE(Window::IsOpen());
}
