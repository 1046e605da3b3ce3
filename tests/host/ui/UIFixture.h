#pragma once
// A host with a small headless screen, a camera clearing it to black, and helpers that build
// user-interface objects and feed touches the way the platform does.
#include "base/math/Color32.h"
#include "base/math/Vector.h"
#include "support/HostFixture.h"

#include <string>

namespace Orrin {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace Orrin

class UIFixture : public Orrin::Testing::HostFixture {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    UIFixture();
    ~UIFixture() override;

    /// An overlay canvas with an event system, as a screen's root.
    Orrin::SceneObject& MakeCanvas();
    /// A child rectangle whose lower-left corner is at `position` of its parent's lower-left
    /// corner, `size` large.
    Orrin::SceneObject& Child(Orrin::SceneObject& parent, const std::string& name,
                              Orrin::Vector2 position, Orrin::Vector2 size);
    Orrin::RectTransform& RectOf(Orrin::SceneObject& object);

    /// The screen's pixel after the last frame, from the bottom left.
    Orrin::Color32 Pixel(int x, int y);

    void Press(Orrin::Vector2 at, int finger = 0);
    void Move(Orrin::Vector2 to, int finger = 0);
    void Release(Orrin::Vector2 at, int finger = 0);
    /// Press and release over two frames.
    void Tap(Orrin::Vector2 at, int finger = 0);
    /// Press, move in `steps` frames and release.
    void Drag(Orrin::Vector2 from, Orrin::Vector2 to, int steps = 5, int finger = 0);

    Orrin::Canvas* canvas = nullptr;
};

/// Colour channels within 3 of each other.
::testing::AssertionResult Near(Orrin::Color32 actual, Orrin::Color32 expected);
