#pragma once
// Placed on the main camera: every frame the sound manager's listener moves to the target (the
// player), facing the way the camera looks at it.
#include "base/Handle.h"
#include "host/object/Component.h"

namespace Orrin {
class Transform;
}

namespace Dorva {

class SoundListener final : public Orrin::Behaviour {
    ORRIN_OBJECT(SoundListener, Orrin::Behaviour)
public:
    void SetTarget(Orrin::Transform* target);
    Orrin::Transform* target() const;

private:
    void Start() override;
    void Update() override;

    Orrin::Ref<Orrin::Transform> m_myTransform;
    Orrin::Ref<Orrin::Transform> m_target;
};

}  // namespace Dorva
