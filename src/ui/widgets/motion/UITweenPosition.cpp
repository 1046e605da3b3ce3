/*
 * Runs a timed move of the local position between two points. Play puts the object at the end it
 * leaves from, resets the clock and stores the callback; Update advances the clock and has Place
 * evaluate the curves until durTime is passed, then loops or snaps to the exact end. A reverse run
 * does not swap from and to: the direction goes into RunProgress instead.
 */
#include "ui/widgets/motion/UITweenPosition.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/platform/Time.h"
#include "ui/widgets/motion/CurveRun.h"

ORRIN_DEFINE_TYPE(UITweenPosition, "UITweenPosition")

void UITweenPosition::Describe(Orrin::Fields<UITweenPosition>& fields) {
    fields.Add("toTr", &UITweenPosition::toTr)
        .Add("durTime", &UITweenPosition::durTime)
        .Add("isStartPlay", &UITweenPosition::isStartPlay)
        .Add("isLoop", &UITweenPosition::isLoop)
        .Add("to", &UITweenPosition::to);
}

UITweenPosition::UITweenPosition()
    : pathCurve(Dorva::LinearCurve()), timeCurve(Dorva::LinearCurve()) {}

void UITweenPosition::Awake() {
    from = transform().localPosition();
}

void UITweenPosition::Start() {
    if (isStartPlay) {
        PlayForward();
    }
}

void UITweenPosition::OnEnable() {
    // The first enabling comes before Start, which plays it.
    if (isStartPlay && started()) {
        PlayForward();
    }
}

void UITweenPosition::Play(bool forward, Orrin::Action callback) {
    if (Orrin::Transform* target = toTr.TryGet()) {
        // Read again for each run, so the target's latest position counts and a `to` set by
        // SetData is overwritten while toTr is present.
        to = target->localPosition();
    }
    transform().setLocalPosition(forward ? from : to);
    isPlay = true;
    isPlayForward = forward;
    time = 0;
    onFinishAction = std::move(callback);
}

void UITweenPosition::PlayForward(Orrin::Action callback) {
    Play(true, std::move(callback));
}

void UITweenPosition::PlayReverse(Orrin::Action callback) {
    Play(false, std::move(callback));
}

void UITweenPosition::SetData(Orrin::Vector3 start, Orrin::Vector3 end, UITweenPosition* other) {
    if (other == nullptr) {
        Orrin::ThrowArgumentNull("other");
    }
    from = start;
    to = end;
    durTime = other->durTime;
    pathCurve = other->pathCurve;
    timeCurve = other->timeCurve;
    isStartPlay = other->isStartPlay;
    isLoop = other->isLoop;
}

void UITweenPosition::StopAnim() {
    setEnabled(false);
    transform().setLocalPosition(to);
}

void UITweenPosition::Place(float s) {
    float tv = Dorva::CurveAt(timeCurve, s);
    // The path curve is sampled at the eased time, not at s. If s = 0.5 gives tv = 0.25 and pv =
    // 0.8, x and z are a quarter of the way while y is at 80 percent.
    float pv = Dorva::CurveAt(pathCurve, tv);
    transform().setLocalPosition({from.x + tv * (to.x - from.x), from.y + pv * (to.y - from.y),
                                  from.z + tv * (to.z - from.z)});
}

void UITweenPosition::Update() {
    if (!isPlay) {
        return;
    }
    time += Orrin::Time::deltaTime();
    // A run of no duration ends at once instead of dividing by zero.
    if (durTime > 0 && time <= durTime) {
        Place(Dorva::RunProgress(time, durTime, isPlayForward));
        return;
    }
    time = 0;
    // A looping run keeps isPlay set and starts over from time 0 without calling back.
    if (isLoop) {
        return;
    }
    transform().setLocalPosition(isPlayForward ? to : from);
    // A copy is called because the callback may start another run, which replaces onFinishAction.
    Orrin::Action finished = onFinishAction;
    finished();
    isPlay = false;
}
