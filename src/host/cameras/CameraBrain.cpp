/*
 * Drives the real camera from the shots. One late-update hook walks the enabled brains; each step
 * picks a shot, starts or advances a blend, writes the pose to the transform and lens, and adds
 * the offset last, since placing overwrites the position it is added to. The list of brains is
 * shared through the services: a brain enters it on enable and leaves it on disable or
 * destruction.
 */
#include "host/cameras/CameraBrain.h"

#include "base/Services.h"
#include "host/cameras/VirtualCameraBase.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orrin {

namespace {
struct BrainList {
    std::vector<Ref<CameraBrain>> brains;
    // Working copy for one update pass; a member so that its storage is reused from frame to
    // frame.
    std::vector<Ref<CameraBrain>> walk;
    bool installed = false;
};
BrainList& Brains() {
    return Services::Get<BrainList>();
}
// Also sweeps out handles whose brain is gone. Without a list there is nothing to do.
void Drop(const CameraBrain& brain) {
    if (BrainList* list = Services::Find<BrainList>()) {
        std::erase_if(list->brains,
                      [&](const Ref<CameraBrain>& r) { return !r || r.TryGet() == &brain; });
    }
}
}  // namespace

ORRIN_DEFINE_TYPE(CameraBrain, "Orrin.CameraBrain")

CameraBrain::~CameraBrain() {
    Drop(*this);
}

void CameraBrain::Install() {
    BrainList& list = Brains();
    if (list.installed) {
        return;
    }
    list.installed = true;
    World::Current().Install(Phase::LateUpdate, -1000, [] {
        UpdateAll(static_cast<float>(World::Current().times().deltaTime));
    });
}

void CameraBrain::UpdateAll(float deltaTime) {
    BrainList& list = Brains();
    // A snapshot: a brain's step may switch brains on or off.
    list.walk = list.brains;
    for (const Ref<CameraBrain>& ref : list.walk) {
        if (CameraBrain* brain = ref.TryGet(); brain && brain->isActiveAndEnabled()) {
            World::Current().Guard(brain, [&] { brain->ManualUpdate(deltaTime); });
        }
    }
    list.walk.clear();
}

void CameraBrain::OnEnable() {
    // Dropping first keeps the brain from being listed twice and moves it to the end.
    Drop(*this);
    Brains().brains.emplace_back(this);
    // Shots were not followed while the brain was off: land on them at once.
    m_active = nullptr;
    m_blending = false;
}

void CameraBrain::OnDisable() {
    Drop(*this);
    // The jitter is kept for later but no longer shown.
    Transform& self = transform();
    self.setLocalPosition(self.localPosition() - m_applied);
    // Zeroed so that the next step does not subtract the same offset a second time.
    m_applied = Vector3::Zero();
}

VirtualCameraBase* CameraBrain::activeVirtualCamera() const {
    return m_active.TryGet();
}

void CameraBrain::SetOffectV3(Vector3 offset) {
    m_offset = offset;
    m_isOffect = true;
}

void CameraBrain::StopOffect() {
    m_isOffect = false;
    m_offset = Vector3::Zero();
}

VirtualCameraBase* CameraBrain::ChooseShot() const {
    VirtualCameraBase* best = nullptr;
    for (const Ref<VirtualCameraBase>& ref : VirtualCameraBase::All()) {
        VirtualCameraBase* shot = ref.TryGet();
        if (!shot || !shot->isLive()) {
            continue;
        }
        // Of two shots at priority 10 with activations 3 and 7, the second wins.
        if (!best || shot->priority() > best->priority() ||
            (shot->priority() == best->priority() && shot->activation() > best->activation())) {
            best = shot;
        }
    }
    return best;
}

// The result refers to a table entry or to this brain's default. With no previous shot the table
// is not asked.
const CameraBlend& CameraBrain::BlendFor(const VirtualCameraBase* from,
                                         const VirtualCameraBase& to) const {
    if (m_customBlends && from) {
        if (const CameraBlend* found = m_customBlends->Find(from->name(), to.name())) {
            return *found;
        }
    }
    return m_defaultBlend;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // A bad time step counts as zero, so the shot is still chosen and placed.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
        deltaTime = 0.0f;
    }
    VirtualCameraBase* shot = ChooseShot();
    VirtualCameraBase* previous = m_active.TryGet();
    // A destroyed active shot reads as null here, so its replacement is cut to instead of blended.
    if (shot != previous) {
        if (shot) {
            // The new shot starts at its goal, not easing from where it was last used.
            shot->ResetDamping();
        }
        const CameraBlend* blend = shot ? &BlendFor(previous, *shot) : nullptr;
        if (shot && previous && blend && !blend->isCut()) {
            // The old shot's pose is where the camera stands now, whatever that shot does next.
            m_blendFrom = Ref<VirtualCameraBase>(previous);
            m_fromPose.position = transform().position();
            m_fromPose.rotation = transform().rotation();
            if (Camera* camera = sceneObject().GetComponent<Camera>()) {
                m_fromPose.fieldOfView = camera->fieldOfView();
            }
            // A copy, so later changes to the table or the default leave a running blend alone.
            // Its time is above 0, as isCut was false, which the division below relies on.
            m_blend = *blend;
            m_blendElapsed = 0.0f;
            m_blending = true;
        } else {
            m_blending = false;
        }
        m_active = Ref<VirtualCameraBase>(shot);
    }
    if (!shot) {
        ApplyOffset(false);
        return;
    }
    CameraPose pose = shot->UpdatePose(deltaTime);
    if (m_blending) {
        // The step that starts a blend already advances it: 2 seconds at a step of 0.5 gives
        // progress 0.25.
        m_blendElapsed += deltaTime;
        float progress = m_blendElapsed / m_blend.time;
        if (progress >= 1.0f) {
            m_blending = false;
            m_blendFrom = nullptr;
        } else {
            // The start stays fixed while the new shot's pose is fresh each step, so the blend
            // ends on a moving shot without a jump.
            pose = CameraPose::Lerp(m_fromPose, pose, m_blend.Weight(progress));
        }
    }
    Place(pose);
    ApplyOffset(true);
}

void CameraBrain::Place(const CameraPose& pose) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = sceneObject().GetComponent<Camera>()) {
        camera->setFieldOfView(pose.fieldOfView);
    }
}

void CameraBrain::ApplyOffset(bool placed) {
    Transform& self = transform();
    Vector3 now = self.localPosition();
    // After a placement the position holds no offset. Otherwise the last one is taken out: at x 5
    // with 1 applied and a new offset of 3, the base is 4 and the result 7, not 8.
    Vector3 base = placed ? now : now - m_applied;
    m_applied = m_isOffect ? m_offset : Vector3::Zero();
    Vector3 next = base + m_applied;
    if (next.x != now.x || next.y != now.y || next.z != now.z) {
        self.setLocalPosition(next);
    }
}

}  // namespace Orrin
