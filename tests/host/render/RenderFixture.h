#pragma once
// A drawing context for the renderer's tests: a hidden window on SDL's offscreen driver, made
// once per test program, and a fresh host (services) for every test.
#include "base/Services.h"
#include "base/math/Color.h"
#include "host/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orrin {
class RenderTexture;
}

/// Installs the test programme's context maker for the renderer.
void UseTestContext();

class RenderTest : public ::testing::Test {
protected:
    RenderTest();
    ~RenderTest() override;

    /// The pixel at (x, y) of the current target, from the bottom left.
    static Orrin::Color32 PixelAt(int x, int y);
    /// Log lines of the given level written during the test.
    std::vector<std::string> errors;

private:
    Orrin::Services m_services;
    Orrin::Services::Scope m_scope{m_services};
};

/// Colour channels within 2 of each other.
::testing::AssertionResult Near(Orrin::Color32 actual, Orrin::Color32 expected);
