/*
 * Runs one shake at a time: AddShakeCurve vets a request and records the rest position, Update
 * drives Tick while m_isShakeState is set, and StopShake takes the jitter back. Tick samples the
 * curve and hands each jitter to Apply, which picks the brain or the bare camera. The flag is set
 * only together with m_curData, so Tick dereferences that pointer unchecked.
 */
#include "world/camera/ShakeCamera.h"

#include "base/Error.h"
#include "base/math/Random.h"
#include "host/cameras/CameraBrain.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/render/Camera.h"

#include <cmath>

namespace Dorva {

using Orrin::Vector3;

ORRIN_DEFINE_TYPE(ShakeCamera, "ShakeCamera")

Orrin::SceneObject* ShakeCamera::requester() const {
    return m_curDataobj.TryGet();
}
Orrin::CameraBrain* ShakeCamera::brain() const {
    return m_cinema.TryGet();
}
void ShakeCamera::setBrain(Orrin::CameraBrain* brain) {
    m_cinema = Orrin::Ref<Orrin::CameraBrain>(brain);
}

void ShakeCamera::Awake() {
    m_camera = Orrin::Ref<Orrin::Camera>(Orrin::Camera::main());
    // A brain given through setBrain before this runs is kept; otherwise one on the same object is
    // used, if there is one.
    if (!m_cinema) {
        m_cinema = Orrin::Ref<Orrin::CameraBrain>(sceneObject().GetComponent<Orrin::CameraBrain>());
    }
}

Orrin::Camera* ShakeCamera::camera() {
    if (!m_camera) {
        m_camera = Orrin::Ref<Orrin::Camera>(Orrin::Camera::main());
    }
    return m_camera.TryGet();
}

void ShakeCamera::AddShakeCurve(std::shared_ptr<Orrin::AnimationCurve> shakeCurve, float fps,
                                int orderType, Orrin::SceneObject* obj) {
    if (!m_isOpen || orderType > m_maxOrder || !shakeCurve || shakeCurve->length() < 2) {
        return;
    }
    // With order 6 running, 5 is turned away and 6 or 7 takes over. A finished shake leaves its
    // data behind, so without the m_isShakeState test its order would go on blocking.
    if (m_isShakeState && m_curData && orderType < m_curData->m_orderType) {
        return;
    }
    Orrin::Camera* eye = camera();
    if (!eye) {
        return;
    }
    // Checked once the shake would really start: a refused one is dropped quietly, as always.
    if (!(fps > 0.0f) || !std::isfinite(fps)) {
        // Thrown before any state changes, so a running shake carries on. The negated comparison
        // makes NaN fail as well.
        Orrin::ThrowArgumentRange("fps", "must be a positive number of ticks a second");
    }
    // A replaced shake is taken back first, so that its jitter is not captured as the rest.
    if (m_isShakeState) {
        ResetOffset();
    }
    m_curDataobj = Orrin::Ref<Orrin::SceneObject>(obj);
    m_isShakeState = true;
    m_oriPosition = eye->transform().localPosition();
    m_offsetV3 = Vector3::Zero();
    if (!m_curData) {
        m_curData = std::make_unique<ShakeData>();
    }
    ShakeData& data = *m_curData;
    data.curve = std::move(shakeCurve);
    data.fps = fps;
    data.currentTime = 0;
    data.currentFrame = 0;
    // The last key's time is the length; the two-key check above guarantees that back() has a key
    // to return.
    data.totalTime = data.curve->keys().back().time;
    data.m_orderType = orderType;
}

void ShakeCamera::Update() {
    if (m_isShakeState) {
        Tick(static_cast<float>(Orrin::World::Current().times().deltaTime));
    }
}

void ShakeCamera::Tick(float deltaTime) {
    ShakeData& data = *m_curData;
    if (data.currentTime >= data.totalTime) {
        StopShake();
        return;
    }
    data.currentFrame += deltaTime;
    // At 45 fps the step is about 0.0222 s. With frames of 0.0167 s the first falls short, the
    // second reaches 0.0333 and jitters, and the count restarts from zero: at most one jitter a
    // frame.
    if (static_cast<double>(data.currentFrame) > 1.0 / static_cast<double>(data.fps)) {
        data.currentFrame = 0;
        float amplitude = data.curve->Evaluate(data.currentTime);
        if (amplitude != 0.0f) {
            Orrin::Random& random = Orrin::Random::Default();
            float r1 = random.Range(-1.0f, 1.0f);
            float r2 = random.Range(-1.0f, 1.0f);
            Orrin::Camera* eye = camera();
            if (eye) {
                Orrin::Transform& axes = eye->transform();
                Vector3 jitter = axes.right() * (amplitude * r1) + axes.up() * (amplitude * r2);
                m_offsetV3 += jitter;
                Apply(jitter);
            }
        } else {
            ResetOffset();
        }
    }
    data.currentTime += deltaTime;
}

void ShakeCamera::Apply(Vector3 jitter) {
    if (Orrin::CameraBrain* brain = m_cinema.TryGet()) {
        // The brain gets this jitter alone, while the bare camera is set from the stored rest plus
        // the running sum.
        brain->SetOffectV3(jitter);
    } else if (Orrin::Camera* eye = camera()) {
        eye->transform().setLocalPosition(m_oriPosition + m_offsetV3);
    }
}

void ShakeCamera::ResetOffset() {
    if (m_offsetV3 == Vector3::Zero()) {
        return;
    }
    if (Orrin::CameraBrain* brain = m_cinema.TryGet()) {
        // The brain adds its offset to a freshly placed camera each frame: zero is rest.
        brain->SetOffectV3(Vector3::Zero());
    } else if (Orrin::Camera* eye = camera()) {
        eye->transform().setLocalPosition(m_oriPosition);
    }
    m_offsetV3 = Vector3::Zero();
}

void ShakeCamera::StopShake() {
    ResetOffset();
    m_isShakeState = false;
    if (Orrin::CameraBrain* brain = m_cinema.TryGet()) {
        brain->StopOffect();
    }
    m_curDataobj = nullptr;
}

void ShakeCamera::StopShakeWithObj(Orrin::SceneObject* obj) {
    // A null obj never matches, so a shake requested without an object cannot be ended from here.
    if (m_curDataobj && obj && m_curDataobj.TryGet() == obj) {
        StopShake();
    }
}

}  // namespace Dorva
