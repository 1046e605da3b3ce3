#pragma once
// Puts its object at a target's world position every frame. When the target is gone or
// switched off, it stops following and switches its own object off; a new target does not
// switch it on again.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
class Transform;
}

namespace Dorva {

class FollowTarget : public Orrin::ScriptComponent {
    ORRIN_OBJECT(FollowTarget, Orrin::ScriptComponent)
public:
    /// A null target changes nothing.
    void SetFollow(Orrin::Transform* target);
    void StopFollow() { m_isFollow = false; }
    bool following() const { return m_isFollow; }

    void Update() override;

private:
    Orrin::Ref<Orrin::Transform> m_target;
    bool m_isFollow = true;
};

}  // namespace Dorva
