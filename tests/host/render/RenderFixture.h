#pragma once
// A fresh host (services) for every test; its headless window gives the drawing context at
// first need.
#include "base/Services.h"
#include "base/math/Color.h"
#include "host/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orrin {
class RenderTexture;
}

/// Makes the renderer take its context from the host's window.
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
