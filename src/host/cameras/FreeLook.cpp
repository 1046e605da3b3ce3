/*
 * Makes one shot out of three child orbit shots. The rigs are found or made once, on wake or at
 * the first request, and held by checked handles, so a rig destroyed later is skipped and not made
 * again. Each update hands targets, lens and heading down to the rigs, lets them compute their
 * poses and mixes the two that enclose the vertical axis value. Targets and lens set on a rig
 * itself are therefore overwritten; set them on this shot.
 */
#include "host/cameras/FreeLook.h"

#include "base/Error.h"
#include "host/cameras/OrbitalTransposer.h"
#include "host/cameras/VirtualCamera.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {
struct Orbit {
    const char* name;
    float height;
    float radius;
};
// The order is the rig index used by GetRig and UpdatePose, from the highest orbit to the lowest.
// Height and radius apply only to a rig that has no orbital transposer yet.
constexpr Orbit kOrbits[FreeLook::kRigCount] = {
    {"TopRig", 4.5f, 1.75f}, {"MiddleRig", 2.5f, 3.0f}, {"BottomRig", 0.4f, 1.3f}};
}  // namespace

ORRIN_DEFINE_TYPE(FreeLook, "Orrin.FreeLook")

void FreeLook::Describe(Fields<FreeLook>& fields) {
    fields.Add("horizontalAxisValue", &FreeLook::m_xAxisValue);
    fields.Add("verticalAxisValue", &FreeLook::m_yAxisValue);
}

void FreeLook::Awake() {
    EnsureRigs();
}

void FreeLook::EnsureRigs() {
    if (m_rigsMade) {
        return;
    }
    // Set before the loop, so a call that comes back here while the rigs are being made returns at
    // once.
    m_rigsMade = true;
    for (int i = 0; i < kRigCount; ++i) {
        Transform* found = transform().Find(kOrbits[i].name);
        SceneObject* rig = found ? &found->sceneObject() : nullptr;
        if (!rig) {
            rig = new SceneObject(kOrbits[i].name, sceneObject().scene());
            rig->setLayer(sceneObject().layer());
            rig->transform().SetParent(&transform(), false);
        }
        auto* shot = rig->GetComponent<VirtualCamera>();
        if (!shot) {
            shot = &rig->AddComponent<VirtualCamera>();
        }
        if (!rig->GetComponent<OrbitalTransposer>()) {
            auto& orbit = rig->AddComponent<OrbitalTransposer>();
            orbit.setHeightOffset(kOrbits[i].height);
            orbit.setRadius(kOrbits[i].radius);
        }
        // Without this mark a brain could choose the child as a shot of its own.
        shot->setIsRig(true);
        m_rigs[i] = Ref<VirtualCamera>(shot);
    }
    ShareTargets();
}

VirtualCamera* FreeLook::GetRig(int index) {
    if (index < 0 || index >= kRigCount) {
        ThrowIndex(index, kRigCount);
    }
    EnsureRigs();
    return m_rigs[index].TryGet();
}

OrbitalTransposer* FreeLook::GetOrbit(int index) {
    VirtualCamera* rig = GetRig(index);
    return rig ? rig->sceneObject().GetComponent<OrbitalTransposer>() : nullptr;
}

void FreeLook::setHorizontalAxisValue(float degrees) {
    if (!std::isfinite(degrees)) {
        ThrowArgumentRange("horizontalAxisValue", "must be a finite number of degrees");
    }
    m_xAxisValue = degrees;
}

void FreeLook::setVerticalAxisValue(float value) {
    // Infinity may pass, since the clamp turns it into 0 or 1. NaN compares false with both bounds
    // and would come through the clamp unchanged.
    if (std::isnan(value)) {
        ThrowArgumentRange("verticalAxisValue", "must be a number");
    }
    m_yAxisValue = std::clamp(value, 0.0f, 1.0f);
}

void FreeLook::setFollow(Transform* target) {
    VirtualCameraBase::setFollow(target);
    ShareTargets();
}

void FreeLook::setLookAt(Transform* target) {
    VirtualCameraBase::setLookAt(target);
    ShareTargets();
}

void FreeLook::setFieldOfView(float degrees) {
    VirtualCameraBase::setFieldOfView(degrees);
    ShareTargets();
}

void FreeLook::ShareTargets() {
    for (const Ref<VirtualCamera>& ref : m_rigs) {
        if (VirtualCamera* rig = ref.TryGet()) {
            rig->VirtualCameraBase::setFollow(follow());
            rig->VirtualCameraBase::setLookAt(lookAt());
            rig->VirtualCameraBase::setFieldOfView(fieldOfView());
        }
    }
}

CameraPose FreeLook::UpdatePose(float deltaTime) {
    CameraPose poses[kRigCount];
    bool have[kRigCount] = {};
    // Repeated each update, so targets and lens stored without the setters reach the rigs too.
    ShareTargets();
    for (int i = 0; i < kRigCount; ++i) {
        VirtualCamera* rig = m_rigs[i].TryGet();
        if (!rig) {
            continue;
        }
        if (OrbitalTransposer* orbit = GetOrbit(i)) {
            orbit->setHeading(m_xAxisValue);
        }
        // The rig outside the current pair is updated as well, so its damping is up to date when
        // the axis crosses 0.5.
        poses[i] = rig->UpdatePose(deltaTime);
        have[i] = true;
    }
    // Blend the two orbits the vertical axis lies between; a lost rig leaves its neighbour.
    int upper = m_yAxisValue >= 0.5f ? 0 : 1;
    int lower = upper + 1;
    // Axis 0.75 mixes middle and top with t 0.5; axis 0.2 mixes bottom and middle with t 0.4. At
    // exactly 0.5 the pair is middle and top with t 0, which is the middle orbit alone.
    float t = m_yAxisValue >= 0.5f ? (m_yAxisValue - 0.5f) * 2.0f : m_yAxisValue * 2.0f;
    CameraPose pose;
    // The shot's own place is the answer when no rig is left.
    pose.position = transform().position();
    pose.rotation = transform().rotation();
    pose.fieldOfView = fieldOfView();
    if (have[upper] && have[lower]) {
        pose = CameraPose::Lerp(poses[lower], poses[upper], t);
    } else if (have[upper] || have[lower]) {
        pose = have[upper] ? poses[upper] : poses[lower];
    } else {
        // Both neighbours are gone, so at most one rig remains, and it is used whatever the axis
        // says.
        for (int i = 0; i < kRigCount; ++i) {
            if (have[i]) {
                pose = poses[i];
            }
        }
    }
    return pose;
}

void FreeLook::ResetDamping() {
    for (const Ref<VirtualCamera>& ref : m_rigs) {
        if (VirtualCamera* rig = ref.TryGet()) {
            rig->ResetDamping();
        }
    }
}

}  // namespace Orrin
