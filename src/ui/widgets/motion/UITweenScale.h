#pragma once
// Scales its object from `from` to `to` along `animCurve` over `durTime` seconds of game time,
// forward or backward, looping or with a callback at the end. Playing stops before the callback
// runs, so a run started from it plays. Enabling starts a run when `isStartPlay` is set;
// disabling stops it.
#include "base/Callback.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Vector3.h"
#include "host/object/ScriptComponent.h"

#include <memory>

namespace Orrin {
template <class T>
class Fields;
}

class UITweenScale : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UITweenScale, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UITweenScale>& fields);
    UITweenScale();

    Orrin::Vector3 from{1, 1, 1};
    Orrin::Vector3 to{1, 1, 1};
    std::shared_ptr<Orrin::AnimationCurve> animCurve;
    float durTime = 0;
    bool isLoop = false;
    Orrin::Action onFinishAction;
    bool isStartPlay = false;
    bool isPlay = false;
    bool isPlayForward = true;
    float time = 0;

    void PlayForward(Orrin::Action callback = nullptr);
    void PlayReverse(Orrin::Action callback = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Play(bool forward, Orrin::Action callback);
};
