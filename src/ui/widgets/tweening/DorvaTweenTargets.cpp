#include "host/audio/AudioSource.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "host/render/TrailRenderer.h"
#include "host/tween/PropertyTweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Tweener.h"

namespace Dorva {

namespace PT = Orrin::PropertyTweens;
using Orrin::AudioSource;
using Orrin::Camera;
using Orrin::Graphic;

namespace {

DorvaTween::Tweener* Wrap(const Orrin::TweenHandle& tween) {
    return Tweening::Tween::Get<DorvaTween::Tweener>(tween);
}

Orrin::Vector3 Each(float strength) {
    return {strength, strength, strength};
}

}  // namespace

DorvaTween::Tweener* DorvaTween::Fade(AudioSource& target, float endValue, float duration) {
    return Wrap(PT::To(
        target, [](AudioSource& a) { return a.volume; },
        [](AudioSource& a, float v) { a.volume = v; }, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Pitch(AudioSource& target, float endValue, float duration) {
    return Wrap(PT::To(
        target, [](AudioSource& a) { return a.pitch; },
        [](AudioSource& a, float v) { a.pitch = v; }, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Aspect(Camera& target, float endValue, float duration) {
    return Wrap(PT::To(target, &Camera::aspect, &Camera::setAspect, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Color(Camera& target, Orrin::Color endValue, float duration) {
    return Wrap(
        PT::To(target, &Camera::backgroundColor, &Camera::setBackgroundColor, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::NearClipPlane(Camera& target, float endValue, float duration) {
    return Wrap(
        PT::To(target, &Camera::nearClipPlane, &Camera::setNearClipPlane, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::FarClipPlane(Camera& target, float endValue, float duration) {
    return Wrap(
        PT::To(target, &Camera::farClipPlane, &Camera::setFarClipPlane, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::FieldOfView(Camera& target, float endValue, float duration) {
    return Wrap(PT::To(target, &Camera::fieldOfView, &Camera::setFieldOfView, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::OrthoSize(Camera& target, float endValue, float duration) {
    return Wrap(PT::To(target, &Camera::orthographicSize, &Camera::setOrthographicSize, endValue,
                       duration));
}

DorvaTween::Tweener* DorvaTween::ShakePosition(Camera& target, float duration, float strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(target, duration, Each(strength), vibrato, randomness, fadeOut);
}

DorvaTween::Tweener* DorvaTween::ShakePosition(Camera& target, float duration, Vector3 strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return Wrap(PT::Shake(
        target, [](Camera& c) { return c.transform().localPosition(); },
        [](Camera& c, Vector3 v) { c.transform().setLocalPosition(v); }, duration, strength,
        vibrato, randomness, fadeOut));
}

DorvaTween::Tweener* DorvaTween::ShakeRotation(Camera& target, float duration, float strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(target, duration, Each(strength), vibrato, randomness, fadeOut);
}

DorvaTween::Tweener* DorvaTween::ShakeRotation(Camera& target, float duration, Vector3 strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return Wrap(PT::Shake(
        target, [](Camera& c) { return c.transform().localRotation(); },
        [](Camera& c, Orrin::Quaternion q) { c.transform().setLocalRotation(q); }, duration,
        strength, vibrato, randomness, fadeOut));
}

DorvaTween::Tweener* DorvaTween::Time(Orrin::TrailRenderer& target, float endValue,
                                      float duration) {
    return Wrap(PT::To(target, &Orrin::TrailRenderer::time, &Orrin::TrailRenderer::setTime,
                       endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Fade(Orrin::CanvasGroup& target, float endValue, float duration) {
    return Wrap(PT::To(target, &Orrin::CanvasGroup::alpha, &Orrin::CanvasGroup::setAlpha, endValue,
                       duration));
}

DorvaTween::Tweener* DorvaTween::Text(Orrin::Text& target, std::string endValue, float duration) {
    return Wrap(PT::Text(target, &Orrin::Text::text, &Orrin::Text::setText, std::move(endValue),
                         duration, /*richText=*/true));
}

DorvaTween::Tweener* DorvaTween::Color(Orrin::Text& target, Orrin::Color endValue, float duration) {
    return Wrap(PT::To(target, &Graphic::color, &Graphic::setColor, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::FillAmount(Orrin::Image& target, float endValue, float duration) {
    return Wrap(PT::To(target, &Orrin::Image::fillAmount, &Orrin::Image::setFillAmount, endValue,
                       duration));
}

DorvaTween::Tweener* DorvaTween::Color(Orrin::Image& target, Orrin::Color endValue,
                                       float duration) {
    return Wrap(PT::To(target, &Graphic::color, &Graphic::setColor, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Color(Orrin::RawImage& target, Orrin::Color endValue,
                                       float duration) {
    return Wrap(PT::To(target, &Graphic::color, &Graphic::setColor, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Fade(Orrin::MaskableGraphic& target, float endValue,
                                      float duration) {
    return Wrap(PT::Alpha(target, &Graphic::color, &Graphic::setColor, endValue, duration));
}

}  // namespace Dorva
