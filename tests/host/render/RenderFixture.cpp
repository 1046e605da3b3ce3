/*
 * Gives every render test its own services and drawing context, collects error-level log lines in
 * a list for the test to check, and compares pixels read back from the current target with a small
 * tolerance.
 */
#include "RenderFixture.h"

#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"

#include <fmt/format.h>

#include <cstdlib>

void UseTestContext() {
    Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
}

RenderTest::RenderTest() {
    UseTestContext();
    Orrin::Log::SetEcho(false);
    Orrin::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Orrin::LogType type) {
            if (type == Orrin::LogType::Error) {
                errors.push_back(text);
            }
        });
}

RenderTest::~RenderTest() {
    // The destructor body runs before members are destroyed, so m_scope still holds the services
    // while they shut down.
    m_services.Shutdown();
}

Orrin::Color32 RenderTest::PixelAt(int x, int y) {
    return Orrin::Graphics::ReadPixels(x, y, 1, 1)[0];
}

::testing::AssertionResult Near(Orrin::Color32 a, Orrin::Color32 e) {
    // Rounding to eight bits can land either side, so 126 to 130 all match 128.
    auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})",
                                                        a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}
