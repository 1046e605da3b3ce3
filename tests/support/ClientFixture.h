#pragma once
// The one harness for tests through the real client: a headless client on a temporary game
// folder, frames stepped by the test, input injected, scripts run and read. A test fails when
// an error or a warning is logged that it did not announce with `ExpectLogged`.
#include "app/Client.h"
#include "base/math/Vector2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Dorva::Testing {

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture();
    ~ClientFixture() override;

    /// Adds a file to the game folder (relative path); call before `Boot`.
    void AddFile(const std::string& path, const std::string& text);
    /// The entry module's text; a default one that does nothing is used otherwise.
    void SetEntry(const std::string& code) { AddFile("Resources/Launch/PreLauncher.lua", code); }
    /// Starts the client.
    void Boot(PlayOptions options = {});

    /// Runs `count` frames of 1/30 s.
    void Frames(int count = 1);
    /// Runs frames until the binding pass is done and the entry module has run (fails the test
    /// after 100 frames).
    void StartScripts();
    /// Runs a chunk in the client's script state; a script error fails the test.
    void Lua(const std::string& code);
    /// The text form of a script expression.
    std::string Eval(const std::string& expression);
    long long EvalInt(const std::string& expression);
    /// A tap at a screen position (pixels from the bottom left), over two frames.
    void Tap(Orrin::Vector2 position, int fingerId = 0);

    void ExpectLogged(std::string part) { m_expected.push_back(std::move(part)); }
    /// Errors and warnings are then the expected outcome, not a failure.
    void AllowAnyLog() { m_anyLog = true; }
    /// Every info line logged so far, in order.
    const std::vector<std::string>& lines() const { return m_lines; }

    void TearDown() override;

    std::filesystem::path gameFolder;
    std::unique_ptr<Client> client;

private:
    void CheckLog();
    std::vector<std::string> m_lines;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_expected;
    bool m_anyLog = false;
};

}  // namespace Dorva::Testing
