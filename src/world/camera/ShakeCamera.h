#pragma once
// Shakes the main camera along one curve at a time. A request of lower order than the running
// shake is refused; one of equal or higher order replaces it (the larger order wins). Each tick
// of `fps` per second jitters the camera by the curve's amplitude along its right and up axes,
// at random. With a brain on the camera the jitter goes through the brain's added offset, as
// the brain rewrites the camera's position every frame; without one the camera's local
// position is moved directly, and put back when the shake ends.
#include "base/Handle.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Vector3.h"
#include "host/object/Component.h"

#include <memory>

namespace Orrin {
class Camera;
class CameraBrain;
class SceneObject;
}  // namespace Orrin

namespace Dorva {

class ShakeCamera : public Orrin::Behaviour {
    ORRIN_OBJECT(ShakeCamera, Orrin::Behaviour)
public:
    static constexpr int MAX_SHAKE_TYPE = 999;

    /// The running (or last) shake.
    struct ShakeData {
        std::shared_ptr<Orrin::AnimationCurve> curve;
        float totalTime = 0;
        float currentTime = 0;
        float fps = 0;
        float currentFrame = 0;
        int m_orderType = MAX_SHAKE_TYPE;
    };

    ShakeCamera() = default;

    /// Requests a shake; `obj`, the requesting object, may be null. Refused without change when
    /// closed, above the highest order, with fewer than two keys, or below the running order.
    /// Throws `ArgumentRange` for an `fps` that is not a positive finite number.
    void AddShakeCurve(std::shared_ptr<Orrin::AnimationCurve> shakeCurve, float fps, int orderType,
                       Orrin::SceneObject* obj);
    void StopShake();
    /// Stops the shake only when it was requested by `obj`.
    void StopShakeWithObj(Orrin::SceneObject* obj);
    /// Accept new shakes or not; a running shake goes on.
    void SetOpen(bool isOpen) { m_isOpen = isOpen; }
    void SetMaxOrder(int order) { m_maxOrder = order; }

    bool isShaking() const { return m_isShakeState; }
    bool isOpen() const { return m_isOpen; }
    int maxOrder() const { return m_maxOrder; }
    const ShakeData* currentData() const { return m_curData.get(); }
    Orrin::SceneObject* requester() const;
    /// The sum of this shake's jitters since it started or was last reset.
    Orrin::Vector3 offset() const { return m_offsetV3; }
    Orrin::Vector3 originalPosition() const { return m_oriPosition; }
    Orrin::CameraBrain* brain() const;
    /// The brain to shake through; null: move the camera itself.
    void setBrain(Orrin::CameraBrain* brain);

protected:
    void Awake() override;
    void Update() override;

private:
    Orrin::Camera* camera();
    void Tick(float deltaTime);
    void Apply(Orrin::Vector3 jitter);
    /// Takes the jitters back: the camera rests where the shake found it.
    void ResetOffset();

    Orrin::Ref<Orrin::Camera> m_camera;
    Orrin::Vector3 m_oriPosition;
    std::unique_ptr<ShakeData> m_curData;
    bool m_isShakeState = false;
    Orrin::Vector3 m_offsetV3;
    Orrin::Ref<Orrin::CameraBrain> m_cinema;
    bool m_isOpen = true;
    int m_maxOrder = MAX_SHAKE_TYPE;
    Orrin::Ref<Orrin::SceneObject> m_curDataobj;
};

}  // namespace Dorva
