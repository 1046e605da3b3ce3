#pragma once
// A shot: a virtual camera that says where the real camera should be. The brain on a camera
// takes the enabled shot of highest priority (among equals, the one switched on last) and
// blends from the one before.
//
// Shots are updated only by a brain, once a frame while it uses them; `UpdatePose` is where a
// shot's body and aim do their work. Follow and look-at targets are checked handles: a
// destroyed target counts as none.
#include "base/Handle.h"
#include "host/cameras/CameraPose.h"
#include "host/object/Transform.h"

#include <cstdint>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class VirtualCameraBase : public Behaviour {
    ORRIN_OBJECT(VirtualCameraBase, Behaviour)
public:
    static void Describe(Fields<VirtualCameraBase>& fields);
    ~VirtualCameraBase() override;

    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    Transform* follow() const { return m_follow.TryGet(); }
    virtual void setFollow(Transform* target) { m_follow = Ref<Transform>(target); }
    Transform* lookAt() const { return m_lookAt.TryGet(); }
    virtual void setLookAt(Transform* target) { m_lookAt = Ref<Transform>(target); }
    float fieldOfView() const { return m_fieldOfView; }
    virtual void setFieldOfView(float degrees);

    /// Moves the shot on by `deltaTime` seconds and says where it puts the camera.
    virtual CameraPose UpdatePose(float deltaTime) = 0;
    /// Forgets damping history: the next update lands on its goal at once.
    virtual void ResetDamping() {}

    /// Shots a brain may choose: enabled, on active objects, not part of a rig.
    bool isLive() const { return isActiveAndEnabled() && !m_isRig; }
    /// A rig is driven by its owner and never chosen by a brain on its own.
    bool isRig() const { return m_isRig; }
    void setIsRig(bool rig) { m_isRig = rig; }
    /// When the shot last became enabled, for choosing among equal priorities.
    std::uint64_t activation() const { return m_activation; }

    /// Every enabled shot of the running host, oldest first.
    static const std::vector<Ref<VirtualCameraBase>>& All();

protected:
    VirtualCameraBase() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_priority = 10;
    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    float m_fieldOfView = 60.0f;
    bool m_isRig = false;
    std::uint64_t m_activation = 0;
};

}  // namespace Orrin
