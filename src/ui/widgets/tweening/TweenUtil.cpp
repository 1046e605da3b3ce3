/*
 * Starts tweens on transforms, graphics, materials, lights, audio volume and plain floats, and
 * kills them again. Most helpers give the engine a getter, a setter, an end value and a duration,
 * add settings of their own and pass the result through Finish for the completion callback. The
 * engine handle they return can be given to KillTween; Kill looks tweens up by their transform
 * instead.
 */
#include "ui/widgets/tweening/TweenUtil.h"

#include "host/audio/AudioSource.h"
#include "host/object/RectTransform.h"
#include "host/object/Transform.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/tween/PropertyTweens.h"
#include "host/tween/Tweens.h"
#include "host/ui/Graphic.h"

namespace Dorva {

namespace PT = Orrin::PropertyTweens;
using Orrin::Transform;

namespace {

// The callback is set through the handle on the engine's tween, so the handle returned here refers
// to the same tween with the callback in place.
Orrin::TweenHandle Finish(const Orrin::TweenHandle& tween, const Orrin::Action& onComplete) {
    if (onComplete) {
        tween.OnComplete(onComplete);
    }
    return tween;
}

// Wraps the object as a script value holding a reference to the common base, which is the form
// Kill gives the engine to match targets against.
Orrin::Value TargetOf(Orrin::Mortal& object) {
    return Orrin::Value(Orrin::Ref<Orrin::Mortal>(&object));
}

}  // namespace

Orrin::TweenHandle TweenUtil::Move(Transform& transform, Action onComplete, Orrin::Vector3 to,
                                   float duration, bool snapping, bool ignorTimeScale) {
    auto tween =
        PT::To(transform, &Transform::localPosition, &Transform::setLocalPosition, to, duration)
            .SetSnapping(snapping);
    // Set only when asked, so otherwise the tween keeps the engine's own choice of clock.
    if (ignorTimeScale) {
        tween.SetUpdate(true);
    }
    return Finish(tween, onComplete);
}

// The cast to the base class picks the overload for three dimensions. A target of (30, 40) becomes
// (30, 40, 0), so a local z other than 0 is tweened to 0 as well. Snapping and real time stay off
// through the defaults.
Orrin::TweenHandle TweenUtil::Move(Orrin::RectTransform& transform, Action onComplete,
                                   Orrin::Vector2 to, float duration) {
    return Move(static_cast<Transform&>(transform), std::move(onComplete),
                Orrin::Vector3{to.x, to.y, 0.0f}, duration);
}

// Works on the anchored position, so the target is measured from the anchors and is not
// interchangeable with one meant for Move.
Orrin::TweenHandle TweenUtil::AnchorMove(Orrin::RectTransform& transform, Action onComplete,
                                         Orrin::Vector2 to, float duration, bool snapping) {
    auto tween = PT::To(transform, &Orrin::RectTransform::anchoredPosition,
                        &Orrin::RectTransform::setAnchoredPosition, to, duration)
                     .SetSnapping(snapping)
                     .SetEase(Orrin::Ease::Linear);
    return Finish(tween, onComplete);
}

// A type of 3 is cast as it stands, while 4 or -1 becomes Fast, so a number outside the range is
// not cast to the enumeration.
Orrin::TweenHandle TweenUtil::Rotate(Transform& transform, Action onComplete, Orrin::Vector3 to,
                                     float duration, int type) {
    // Numbers outside the four modes take the shortest way.
    auto mode =
        type >= 0 && type <= 3 ? static_cast<Orrin::RotateMode>(type) : Orrin::RotateMode::Fast;
    return Finish(
        PT::Rotate(transform, &Transform::rotation, &Transform::setRotation, to, duration, mode),
        onComplete);
}

// Being on real time, the tween also runs on while the game's time scale is 0, as in a paused
// game.
Orrin::TweenHandle TweenUtil::Scale(Transform& transform, Action onComplete, Orrin::Vector3 to,
                                    float duration) {
    auto tween = PT::To(transform, &Transform::localScale, &Transform::setLocalScale, to, duration)
                     .SetUpdate(true);
    return Finish(tween, onComplete);
}

// The getter and setter handle the whole colour; it is PT::Alpha, in place of PT::To, that narrows
// the tween to one component and lets the end value be a single float.
Orrin::TweenHandle TweenUtil::Fade(Orrin::Graphic& graphic, Action onComplete, float endvalue,
                                   float duration) {
    return Finish(
        PT::Alpha(graphic, &Orrin::Graphic::color, &Orrin::Graphic::setColor, endvalue, duration),
        onComplete);
}

Orrin::TweenHandle TweenUtil::Fade(Orrin::Material& material, Action onComplete, float endvalue,
                                   float duration) {
    return Finish(PT::Alpha(material, &Orrin::Material::color, &Orrin::Material::setColor, endvalue,
                            duration),
                  onComplete);
}

// The volume is a plain field with no getter or setter to point at, so two lambdas stand in for
// the pair.
Orrin::TweenHandle TweenUtil::Fade(Orrin::AudioSource& source, Action onComplete, float endvalue,
                                   float duration) {
    return Finish(PT::To(
                      source, [](Orrin::AudioSource& a) { return a.volume; },
                      [](Orrin::AudioSource& a, float v) { a.volume = v; }, endvalue, duration),
                  onComplete);
}

Orrin::TweenHandle TweenUtil::Color(Orrin::Graphic& graphic, Action onComplete,
                                    Orrin::Color endValue, float duration) {
    return Finish(
        PT::To(graphic, &Orrin::Graphic::color, &Orrin::Graphic::setColor, endValue, duration),
        onComplete);
}

Orrin::TweenHandle TweenUtil::Color(Orrin::Material& material, Action onComplete,
                                    Orrin::Color endvalue, float duration) {
    return Finish(
        PT::To(material, &Orrin::Material::color, &Orrin::Material::setColor, endvalue, duration),
        onComplete);
}

// The lambdas hold their own copies of both callbacks, so the caller's may go out of scope while
// the tween runs. No object is passed along, so keep the returned handle to end this tween alone
// with KillTween.
Orrin::TweenHandle TweenUtil::ToFloat(GetFloat gf, SetFloat sf, float to, float duration,
                                      Action onComplete) {
    auto tween =
        Orrin::Tweens::To<float>([gf] { return gf(); }, [sf](float v) { sf(v); }, to, duration);
    tween.OnComplete(std::move(onComplete));
    return tween;
}

Orrin::TweenHandle TweenUtil::LightColor(Orrin::Light& light, Action onComplete,
                                         Orrin::Color endvalue, float duration) {
    return Finish(PT::To(light, &Orrin::Light::color, &Orrin::Light::setColor, endvalue, duration),
                  onComplete);
}

Orrin::TweenHandle TweenUtil::LightIntensity(Orrin::Light& light, Action onComplete, float endvalue,
                                             float duration) {
    return Finish(
        PT::To(light, &Orrin::Light::intensity, &Orrin::Light::setIntensity, endvalue, duration),
        onComplete);
}

// Matching goes by the object and not by the property, so a move, a rotation and a scale running
// on the same transform end together.
void TweenUtil::Kill(Transform& transform, bool complete) {
    Orrin::Tweens::Kill(TargetOf(transform), complete);
}

// No target is named, so the call is not limited to tweens started by the helpers above.
void TweenUtil::KillAll(bool complete) {
    Orrin::Tweens::KillAll(complete);
}

void TweenUtil::KillTween(const TweenHandle& tween) {
    tween.Kill(false);
}

}  // namespace Dorva
