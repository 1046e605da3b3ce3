/*
 * Runs a timed change of the local scale between two values. Play applies the starting scale,
 * resets the clock and stores the callback; Update then blends along animCurve until durTime is
 * passed, and either loops or snaps to the exact end scale and calls back.
 */
#include "ui/widgets/motion/UITweenScale.h"

#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/platform/Time.h"
#include "ui/widgets/motion/CurveRun.h"

ORRIN_DEFINE_TYPE(UITweenScale, "UITweenScale")

void UITweenScale::Describe(Orrin::Fields<UITweenScale>& fields) {
    fields.Add("from", &UITweenScale::from)
        .Add("to", &UITweenScale::to)
        .Add("durTime", &UITweenScale::durTime)
        .Add("isLoop", &UITweenScale::isLoop)
        .Add("isStartPlay", &UITweenScale::isStartPlay);
}

UITweenScale::UITweenScale() : animCurve(Dorva::LinearCurve()) {}

void UITweenScale::OnEnable() {
    if (isStartPlay) {
        PlayForward();
    }
}

void UITweenScale::OnDisable() {
    // Clearing the run here means that enabling again does not resume it halfway; the scale
    // reached so far is left in place.
    isPlay = false;
    time = 0;
    isPlayForward = true;
}

void UITweenScale::Play(bool forward, Orrin::Action callback) {
    transform().setLocalScale(forward ? from : to);
    isPlay = true;
    isPlayForward = forward;
    time = 0;
    onFinishAction = std::move(callback);
}

void UITweenScale::PlayForward(Orrin::Action callback) {
    Play(true, std::move(callback));
}

void UITweenScale::PlayReverse(Orrin::Action callback) {
    Play(false, std::move(callback));
}

void UITweenScale::Update() {
    if (!isPlay) {
        return;
    }
    time += Orrin::Time::deltaTime();
    // A run of no duration ends at once instead of dividing by zero.
    if (durTime > 0 && time <= durTime) {
        float k = Dorva::CurveAt(animCurve, Dorva::RunProgress(time, durTime, isPlayForward));
        // From 1 to 3 with k = 0.25 gives 1.5. Nothing clamps k here, so a curve value above 1
        // overshoots `to`.
        transform().setLocalScale(from + (to - from) * k);
        return;
    }
    time = 0;
    if (isLoop) {
        return;
    }
    transform().setLocalScale(isPlayForward ? to : from);
    isPlay = false;
    Orrin::Action finished = onFinishAction;
    finished();
}
