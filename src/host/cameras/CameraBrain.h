#pragma once
// The brain on a camera's object: after the frame's updates (before the late-update hooks) it
// takes the live shot of highest priority, blends from the previous one when the shot changes,
// and places the camera's object and lens there.
//
// An added offset (`SetOffectV3`) moves the camera's local position after each placement. It is
// applied once per frame and never piles up: a frame in which no shot places the camera takes
// the last frame's offset back before adding the current one, and `StopOffect` or switching
// the brain off takes it back too.
#include "base/Handle.h"
#include "base/math/Vector3.h"
#include "host/cameras/CameraBlend.h"
#include "host/cameras/CameraPose.h"
#include "host/object/Component.h"

#include <memory>

namespace Orrin {

class VirtualCameraBase;

class CameraBrain : public Behaviour {
    ORRIN_OBJECT(CameraBrain, Behaviour)
public:
    CameraBrain() = default;
    ~CameraBrain() override;

    /// Runs every brain once a frame, first among the late work. Call once; later calls do
    /// nothing.
    static void Install();
    /// Every enabled brain, oldest first, updated by `Install`'s work.
    static void UpdateAll(float deltaTime);

    /// The blend used when the table has no entry for a change of shot.
    const CameraBlend& defaultBlend() const { return m_defaultBlend; }
    void setDefaultBlend(const CameraBlend& blend) { m_defaultBlend = blend; }
    /// The table of blends by shot names; null: always the default blend.
    const std::shared_ptr<BlendSettings>& customBlends() const { return m_customBlends; }
    void setCustomBlends(std::shared_ptr<BlendSettings> blends) {
        m_customBlends = std::move(blends);
    }

    /// The shot placing the camera, or null.
    VirtualCameraBase* activeVirtualCamera() const;
    bool isBlending() const { return m_blending; }

    /// Adds `offset` to the camera's local position after every placement from now on.
    void SetOffectV3(Vector3 offset);
    /// Ends the added offset.
    void StopOffect();
    Vector3 offset() const { return m_offset; }
    bool isOffect() const { return m_isOffect; }

    /// One step of this brain; `UpdateAll` calls it.
    void ManualUpdate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCameraBase* ChooseShot() const;
    const CameraBlend& BlendFor(const VirtualCameraBase* from, const VirtualCameraBase& to) const;
    void Place(const CameraPose& pose);
    void ApplyOffset(bool placed);

    CameraBlend m_defaultBlend;
    std::shared_ptr<BlendSettings> m_customBlends;
    Ref<VirtualCameraBase> m_active;
    Ref<VirtualCameraBase> m_blendFrom;
    CameraPose m_fromPose;
    CameraBlend m_blend;
    float m_blendElapsed = 0.0f;
    bool m_blending = false;
    Vector3 m_offset;
    bool m_isOffect = false;
    /// What the last step added to the local position.
    Vector3 m_applied;
};

}  // namespace Orrin
