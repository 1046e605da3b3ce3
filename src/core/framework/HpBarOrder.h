#pragma once
// Keeps a UI marker (a health bar, a name) over a world object: the marker goes to the point of
// the UI camera that shows the object's point of the main camera, and nearer markers are drawn
// over farther ones. The scripts' utility facade forwards `ProcessHpBarOrder` here.

namespace Orrin {
class Camera;
class RectTransform;
class Transform;
}  // namespace Orrin

namespace Dorva {

class HpBarOrder {
public:
    /// Places `hpBar` over `owner`'s position raised by `offset`. True when placed, or at once
    /// when any argument is missing; false when the point is off the main camera's screen (the
    /// bar is then moved far aside and made its parent's last child).
    static bool Process(Orrin::RectTransform* hpBar, Orrin::Transform* owner, float offset,
                        Orrin::Camera* mainCam, Orrin::Camera* uiCam);
};

}  // namespace Dorva
