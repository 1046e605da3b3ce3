#pragma once
// Moves its object's local position from `from` to `to` over `durTime` seconds of game time:
// the vertical axis follows `pathCurve` (an arc, say), the two others `timeCurve`. Forward and
// backward runs, looping, and a callback when a run ends; a run started from that callback does
// not play, since playing stops after the callback returns.
#include "base/Callback.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Vector3.h"
#include "host/object/ScriptComponent.h"

#include <memory>

namespace Orrin {
class Transform;
template <class T>
class Fields;
}  // namespace Orrin

class UITweenPosition : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UITweenPosition, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UITweenPosition>& fields);
    UITweenPosition();

    Orrin::Ref<Orrin::Transform> toTr;
    std::shared_ptr<Orrin::AnimationCurve> pathCurve;
    std::shared_ptr<Orrin::AnimationCurve> timeCurve;
    float durTime = 0;
    Orrin::Action onFinishAction;
    bool isStartPlay = false;
    bool isLoop = false;
    Orrin::Vector3 from;
    Orrin::Vector3 to;
    bool isPlay = false;
    bool isPlayForward = true;
    float time = 0;

    void PlayForward(Orrin::Action callback = nullptr);
    void PlayReverse(Orrin::Action callback = nullptr);
    /// Takes the ends given and the other tween's duration, curves (shared), and flags.
    void SetData(Orrin::Vector3 start, Orrin::Vector3 end, UITweenPosition* other);
    void SetDurTime(float d) { durTime = d; }
    /// Disables the component and puts the object at `to`.
    void StopAnim();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Play(bool forward, Orrin::Action callback);
    void Place(float s);
};
