#pragma once
// A client with a small game screen: a main camera over three figures (a player, an NPC behind
// it and another player aside), an overlay canvas with the game's input module, a button, and
// the movement joystick in the lower-left corner with its ring and knob.
#include "base/math/Vector.h"
#include "support/ClientFixture.h"

namespace Orrin {
class Camera;
class SceneObject;
}  // namespace Orrin

namespace Dorva {
class PlayerJoystick;
class ScrollCircle;
class StandaloneInputModuleAdv;
}  // namespace Dorva

class JoystickScene : public Dorva::Testing::ClientFixture {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override;

    /// Where a world point shows on the screen.
    Orrin::Vector2 ScreenOf(Orrin::SceneObject& object) const;
    void Press(Orrin::Vector2 at, int finger = 0);
    void Move(Orrin::Vector2 to, int finger = 0);
    void Release(Orrin::Vector2 at, int finger = 0);

    Orrin::Camera* main = nullptr;
    Orrin::SceneObject* hero = nullptr;
    Orrin::SceneObject* npc = nullptr;
    Orrin::SceneObject* aside = nullptr;
    Orrin::SceneObject* button = nullptr;
    Dorva::PlayerJoystick* joystick = nullptr;
    Dorva::ScrollCircle* ring = nullptr;
    Dorva::StandaloneInputModuleAdv* module = nullptr;
    int clicks = 0;
    /// Inside the button, and inside the joystick's area.
    const Orrin::Vector2 onButton{280, 200};
    const Orrin::Vector2 onJoystick{20, 30};
};
