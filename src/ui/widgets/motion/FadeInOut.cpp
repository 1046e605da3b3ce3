/*
 * Moves a canvas group's alpha by a fixed step each frame until it reaches an end value, then runs
 * a callback. The static calls check the request and set up one component per object, reusing a
 * live one. Update does the stepping and Finish hands over to the callback and removes the
 * component. The two direction flags decide whether Update does anything, and at most one is set
 * by a fade started here.
 */
#include "ui/widgets/motion/FadeInOut.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Time.h"
#include "host/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

ORRIN_DEFINE_TYPE(FadeInOut, "FadeInOut")

namespace {

Orrin::CanvasGroup& GroupOf(Orrin::SceneObject& object) {
    if (auto* group = object.GetComponent<Orrin::CanvasGroup>()) {
        return *group;
    }
    return object.AddComponent<Orrin::CanvasGroup>();
}

}  // namespace

void FadeInOut::Describe(Orrin::Fields<FadeInOut>&) {}

FadeInOut::FadeInOut() = default;
FadeInOut::~FadeInOut() = default;

FadeInOut* FadeInOut::Running(Orrin::SceneObject& object) {
    // One whose fade ended this frame is on its way out and takes no new fade.
    std::vector<Orrin::Component*> found;
    // The list can hold a component that is already marked for destruction beside a newer live
    // one, so the first live one is picked.
    object.GetComponents(StaticType(), found);
    for (Orrin::Component* c : found) {
        if (!c->destroyPending()) {
            return static_cast<FadeInOut*>(c);
        }
    }
    return nullptr;
}

void FadeInOut::Fade(Orrin::SceneObject* object, float endValue, float duration,
                     FadeCallback callback, bool in) {
    if (object == nullptr) {
        Orrin::ThrowArgumentNull("obj");
    }
    // Comparisons with NaN are false, so it would slip through the range tests below and end up in
    // the alpha or the step.
    if (std::isnan(endValue) || std::isnan(duration)) {
        Orrin::ThrowArgument(std::isnan(endValue) ? "endValue" : "duration", "is not a number");
    }
    // The group's alpha stays within 0 and 1, so an end beyond them would never be reached.
    endValue = std::clamp(endValue, 0.0f, 1.0f);
    Orrin::CanvasGroup& group = GroupOf(*object);
    float alpha = group.alpha();
    // Equal counts as nothing to do: a fade in to 0.5 from 0.5 or 0.8 returns here, without a
    // callback and without touching a fade that runs.
    if (in ? endValue <= alpha : endValue >= alpha) {
        return;
    }
    FadeInOut* fade = Running(*object);
    if (duration <= 0) {
        // The running fade is made idle first, so its next Update cannot move the alpha away from
        // the value set here.
        if (fade != nullptr) {
            fade->IsFadeIn = false;
            fade->IsFadeOut = false;
            fade->ator = nullptr;
        }
        // The alpha is set before the callback, which therefore sees the end value.
        group.setAlpha(endValue);
        callback();
        return;
    }
    if (fade == nullptr) {
        fade = &object->AddComponent<FadeInOut>();
    }
    fade->mFade = Orrin::Ref<Orrin::SceneObject>(object);
    fade->_CG = Orrin::Ref<Orrin::CanvasGroup>(&group);
    // Either direction replaces the other: two at once would share one end value.
    fade->IsFadeIn = in;
    fade->IsFadeOut = !in;
    fade->mEndValue = endValue;
    fade->m_duration = duration;
    fade->ator = std::move(callback);
    fade->FixStep(alpha, Orrin::Time::deltaTime());
}

void FadeInOut::FixStep(float alpha, float deltaTime) {
    // In a frame of no time the step would be zero and the fade would never end.
    m_stepPending = !(deltaTime > 0);
    if (!m_stepPending) {
        // The distance is divided by the expected number of frames: from 0 to 1 over 0.5 s at 0.02
        // s a frame is 25 frames, so 0.04 a frame.
        mChangeValue = std::fabs(mEndValue - alpha) / (m_duration / deltaTime);
    }
}

void FadeInOut::FadeIn(Orrin::SceneObject* object, float endValue, float duration,
                       FadeCallback callback) {
    Fade(object, endValue, duration, std::move(callback), true);
}

void FadeInOut::FadeOut(Orrin::SceneObject* object, float endValue, float duration,
                        FadeCallback callback) {
    Fade(object, endValue, duration, std::move(callback), false);
}

void FadeInOut::StopFadeIn(Orrin::SceneObject* object) {
    if (FadeInOut* fade = object != nullptr ? Running(*object) : nullptr) {
        fade->IsFadeIn = false;
        fade->ator = nullptr;
    }
}

void FadeInOut::StopFadeOut(Orrin::SceneObject* object) {
    if (FadeInOut* fade = object != nullptr ? Running(*object) : nullptr) {
        fade->IsFadeOut = false;
        fade->ator = nullptr;
    }
}

Orrin::CanvasGroup& FadeInOut::canvasGroup() {
    // The kept group may have been destroyed since the fade began, so the handle is checked and a
    // group is looked up or added again.
    if (Orrin::CanvasGroup* kept = _CG.TryGet()) {
        return *kept;
    }
    Orrin::SceneObject* object = mFade.TryGet();
    Orrin::CanvasGroup& group = GroupOf(object != nullptr ? *object : sceneObject());
    _CG = Orrin::Ref<Orrin::CanvasGroup>(&group);
    return group;
}

void FadeInOut::Update() {
    if (!IsFadeIn && !IsFadeOut) {
        return;
    }
    Orrin::CanvasGroup& group = canvasGroup();
    float alpha = group.alpha();
    if (m_stepPending) {
        FixStep(alpha, Orrin::Time::deltaTime());
        if (m_stepPending) {
            return;
        }
    }
    if (IsFadeIn) {
        // A step may pass the end value; the next frame then sets it exactly and finishes. From 0
        // to 0.5 in steps of 0.2 the alpha goes 0.2, 0.4, 0.6, 0.5.
        if (alpha < mEndValue) {
            group.setAlpha(alpha + mChangeValue);
        } else {
            group.setAlpha(mEndValue);
            Finish();
        }
        return;
    }
    if (alpha > mEndValue) {
        group.setAlpha(alpha - mChangeValue);
    } else {
        group.setAlpha(mEndValue);
        Finish();
    }
}

void FadeInOut::Finish() {
    IsFadeIn = false;
    IsFadeOut = false;
    // The callback is moved out and the flags are cleared before the call, so a fade started
    // inside it can store its own without being overwritten afterwards.
    FadeCallback done = std::move(ator);
    ator = nullptr;
    // The callback may destroy this component, so it is reached only through a checked handle
    // afterwards.
    Orrin::Ref<FadeInOut> self(this);
    done();
    // The callback may have started another fade here; this component then goes on with it.
    FadeInOut* live = self.TryGet();
    if (live != nullptr && !live->IsFadeIn && !live->IsFadeOut && !live->destroyPending()) {
        Destroy(live);
    }
}
