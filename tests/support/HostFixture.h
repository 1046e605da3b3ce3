#pragma once
// A bare host for tests of the host's own layers: a registry of service state made current for
// the test, a world, and frames stepped by hand. A test fails when an error or a warning is
// logged that it did not announce with `ExpectLogged`.
#include "base/Services.h"
#include "host/object/World.h"
#include "host/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Orrin::Testing {

class HostFixture : public ::testing::Test {
protected:
    HostFixture() : m_scope(std::make_unique<Services::Scope>(*m_services)) {
        Log::SetEcho(false);
        m_listener =
            LogMessageReceived([this](const std::string& text, const std::string&, LogType type) {
                if (type != LogType::Log) {
                    m_logged.push_back(text);
                }
            });
        Log::messageReceived().Add(m_listener);
    }

    ~HostFixture() override { Shutdown(); }

    void TearDown() override {
        for (std::size_t i = 0; i < m_logged.size(); ++i) {
            if (i < m_expected.size()) {
                EXPECT_NE(m_logged[i].find(m_expected[i]), std::string::npos)
                    << "logged \"" << m_logged[i] << "\", expected \"" << m_expected[i] << "\"";
            } else {
                ADD_FAILURE() << "unexpected log: " << m_logged[i];
            }
        }
        EXPECT_GE(m_logged.size(), m_expected.size()) << "an expected log line never came";
    }

    World& world() { return World::Current(); }

    /// Runs `count` frames of `seconds` each, scaled and unscaled alike.
    void Frames(int count = 1, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) {
            m_times.deltaTime = seconds;
            m_times.unscaledDeltaTime = seconds;
            m_times.time += seconds;
            m_times.unscaledTime += seconds;
            world().RunFrame(m_times);
        }
    }

    /// The next error or warning logged must contain `part`.
    void ExpectLogged(std::string part) { m_expected.push_back(std::move(part)); }
    const std::vector<std::string>& logged() const { return m_logged; }

    /// Ends this host, as a client's shutdown does; the fixture's checks still run.
    void Shutdown() {
        if (m_services) {
            Log::messageReceived().Remove(m_listener);
            m_services->Shutdown();
            m_scope.reset();
            m_services.reset();
        }
    }

    FrameTimes m_times;

private:
    std::unique_ptr<Services> m_services = std::make_unique<Services>();
    std::unique_ptr<Services::Scope> m_scope;
    LogMessageReceived m_listener;
    std::vector<std::string> m_logged;
    std::vector<std::string> m_expected;
};

}  // namespace Orrin::Testing
