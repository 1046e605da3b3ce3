#pragma once
// A script state with the object model's classes, the maths records and the renderer's classes
// bound, and the drawing context of the host's headless window.
#include "base/math/Color32.h"
#include "lua/ScriptFixture.h"

namespace Dorva::Testing {

class RenderScriptFixture : public Orrin::Testing::ScriptFixture {
protected:
    RenderScriptFixture();

    /// The pixel at (x, y) of the current drawing target, from the bottom left.
    static Orrin::Color32 PixelAt(int x, int y);
};

/// Channels within `tolerance` of each other.
::testing::AssertionResult Near(Orrin::Color32 actual, Orrin::Color32 expected, int tolerance = 3);

}  // namespace Dorva::Testing
