#include "host/object/RectTransform.h"
#include "host/object/Transform.h"
#include "host/tween/PropertyTweens.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Tweener.h"

namespace Dorva {

namespace PT = Orrin::PropertyTweens;
using Orrin::RectTransform;
using Orrin::Transform;
using Orrin::TweenHandle;

namespace {

DorvaTween::Tweener* Wrap(const TweenHandle& tween) {
    return Tweening::Tween::Get<DorvaTween::Tweener>(tween);
}

Orrin::Vector3 Each(float strength) {
    return {strength, strength, strength};
}

}  // namespace

DorvaTween::Tweener* DorvaTween::Move(Transform& target, float x, float y, float z, float duration,
                                      bool snapping) {
    return Wrap(
        PT::To(target, &Transform::position, &Transform::setPosition, Vector3{x, y, z}, duration)
            .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::MoveX(Transform& target, float endValue, float duration,
                                       bool snapping) {
    return Wrap(
        PT::Axis(target, &Transform::position, &Transform::setPosition, 0, endValue, duration)
            .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::MoveY(Transform& target, float endValue, float duration,
                                       bool snapping) {
    return Wrap(
        PT::Axis(target, &Transform::position, &Transform::setPosition, 1, endValue, duration)
            .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::MoveZ(Transform& target, float endValue, float duration,
                                       bool snapping) {
    return Wrap(
        PT::Axis(target, &Transform::position, &Transform::setPosition, 2, endValue, duration)
            .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::LocalMove(Transform& target, float x, float y, float z,
                                           float duration, bool snapping) {
    return Wrap(PT::To(target, &Transform::localPosition, &Transform::setLocalPosition,
                       Vector3{x, y, z}, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::LocalMoveX(Transform& target, float endValue, float duration,
                                            bool snapping) {
    return Wrap(PT::Axis(target, &Transform::localPosition, &Transform::setLocalPosition, 0,
                         endValue, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::LocalMoveY(Transform& target, float endValue, float duration,
                                            bool snapping) {
    return Wrap(PT::Axis(target, &Transform::localPosition, &Transform::setLocalPosition, 1,
                         endValue, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::LocalMoveZ(Transform& target, float endValue, float duration,
                                            bool snapping) {
    return Wrap(PT::Axis(target, &Transform::localPosition, &Transform::setLocalPosition, 2,
                         endValue, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::Scale(Transform& target, float x, float y, float z,
                                       float duration) {
    return Wrap(PT::To(target, &Transform::localScale, &Transform::setLocalScale, Vector3{x, y, z},
                       duration));
}

DorvaTween::Tweener* DorvaTween::Scale(Transform& target, float endValue, float duration) {
    return Scale(target, endValue, endValue, endValue, duration);
}

DorvaTween::Tweener* DorvaTween::ScaleX(Transform& target, float endValue, float duration) {
    return Wrap(
        PT::Axis(target, &Transform::localScale, &Transform::setLocalScale, 0, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::ScaleY(Transform& target, float endValue, float duration) {
    return Wrap(
        PT::Axis(target, &Transform::localScale, &Transform::setLocalScale, 1, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::ScaleZ(Transform& target, float endValue, float duration) {
    return Wrap(
        PT::Axis(target, &Transform::localScale, &Transform::setLocalScale, 2, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::Rotate(Transform& target, float x, float y, float z,
                                        float duration, RotateMode mode) {
    return Wrap(PT::Rotate(target, &Transform::rotation, &Transform::setRotation, Vector3{x, y, z},
                           duration, mode));
}

DorvaTween::Tweener* DorvaTween::LocalRotate(Transform& target, float x, float y, float z,
                                             float duration, RotateMode mode) {
    return Wrap(PT::Rotate(target, &Transform::localRotation, &Transform::setLocalRotation,
                           Vector3{x, y, z}, duration, mode));
}

DorvaTween::Tweener* DorvaTween::ShakePosition(Transform& target, float duration, float strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(target, duration, Each(strength), vibrato, randomness, fadeOut);
}

DorvaTween::Tweener* DorvaTween::ShakePosition(Transform& target, float duration, Vector3 strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return Wrap(PT::Shake(target, &Transform::localPosition, &Transform::setLocalPosition, duration,
                          strength, vibrato, randomness, fadeOut));
}

DorvaTween::Tweener* DorvaTween::ShakeRotation(Transform& target, float duration, float strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(target, duration, Each(strength), vibrato, randomness, fadeOut);
}

DorvaTween::Tweener* DorvaTween::ShakeRotation(Transform& target, float duration, Vector3 strength,
                                               int vibrato, float randomness, bool fadeOut) {
    return Wrap(PT::Shake(target, &Transform::localRotation, &Transform::setLocalRotation, duration,
                          strength, vibrato, randomness, fadeOut));
}

DorvaTween::Tweener* DorvaTween::ShakeScale(Transform& target, float duration, float strength,
                                            int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(target, duration, Each(strength), vibrato, randomness, fadeOut);
}

DorvaTween::Tweener* DorvaTween::ShakeScale(Transform& target, float duration, Vector3 strength,
                                            int vibrato, float randomness, bool fadeOut) {
    return Wrap(PT::Shake(target, &Transform::localScale, &Transform::setLocalScale, duration,
                          strength, vibrato, randomness, fadeOut));
}

DorvaTween::Tweener* DorvaTween::Path(Transform& target, std::vector<Vector3> points,
                                      float duration, PathType pathType, PathMode pathMode,
                                      int resolution) {
    return Wrap(PT::Path(target, &Transform::position, &Transform::setPosition, std::move(points),
                         duration, pathType, pathMode, resolution));
}

DorvaTween::Tweener* DorvaTween::LocalPath(Transform& target, std::vector<Vector3> points,
                                           float duration, PathType pathType, PathMode pathMode,
                                           int resolution) {
    return Wrap(PT::Path(target, &Transform::localPosition, &Transform::setLocalPosition,
                         std::move(points), duration, pathType, pathMode, resolution));
}

// ---- Rect transforms -----------------------------------------------------------------------

DorvaTween::Tweener* DorvaTween::AnchorMax(RectTransform& target, float x, float y, float duration,
                                           bool snapping) {
    return Wrap(PT::To(target, &RectTransform::anchorMax, &RectTransform::setAnchorMax,
                       Vector2{x, y}, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::AnchorMin(RectTransform& target, float x, float y, float duration,
                                           bool snapping) {
    return Wrap(PT::To(target, &RectTransform::anchorMin, &RectTransform::setAnchorMin,
                       Vector2{x, y}, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::AnchorPos(RectTransform& target, float x, float y, float duration,
                                           bool snapping) {
    return Wrap(PT::To(target, &RectTransform::anchoredPosition,
                       &RectTransform::setAnchoredPosition, Vector2{x, y}, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::AnchorPosX(RectTransform& target, float endValue, float duration,
                                            bool snapping) {
    return Wrap(PT::Axis(target, &RectTransform::anchoredPosition,
                         &RectTransform::setAnchoredPosition, 0, endValue, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::AnchorPosY(RectTransform& target, float endValue, float duration,
                                            bool snapping) {
    return Wrap(PT::Axis(target, &RectTransform::anchoredPosition,
                         &RectTransform::setAnchoredPosition, 1, endValue, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::JumpAnchorPos(RectTransform& target, float endX, float endY,
                                               float jumpPower, int numJumps, float duration,
                                               bool snapping) {
    return Wrap(PT::Jump(target, &RectTransform::anchoredPosition,
                         &RectTransform::setAnchoredPosition, Vector2{endX, endY}, jumpPower,
                         numJumps, duration)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::PunchAnchorPos(RectTransform& target, float punchX, float punchY,
                                                float duration, int vibrato, float elasticity,
                                                bool snapping) {
    return Wrap(PT::Punch(target, &RectTransform::anchoredPosition,
                          &RectTransform::setAnchoredPosition, Vector3{punchX, punchY, 0.0f},
                          duration, vibrato, elasticity)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::ShakeAnchorPos(RectTransform& target, float duration,
                                                float strength, int vibrato, float randomness,
                                                bool snapping, bool fadeOut) {
    return ShakeAnchorPos(target, duration, Vector2{strength, strength}, vibrato, randomness,
                          snapping, fadeOut);
}

DorvaTween::Tweener* DorvaTween::ShakeAnchorPos(RectTransform& target, float duration,
                                                Vector2 strength, int vibrato, float randomness,
                                                bool snapping, bool fadeOut) {
    return Wrap(PT::Shake(target, &RectTransform::anchoredPosition,
                          &RectTransform::setAnchoredPosition, duration,
                          Vector3{strength.x, strength.y, 0.0f}, vibrato, randomness, fadeOut)
                    .SetSnapping(snapping));
}

DorvaTween::Tweener* DorvaTween::Pivot(RectTransform& target, float x, float y, float duration) {
    return Wrap(
        PT::To(target, &RectTransform::pivot, &RectTransform::setPivot, Vector2{x, y}, duration));
}

DorvaTween::Tweener* DorvaTween::PivotX(RectTransform& target, float endValue, float duration) {
    return Wrap(
        PT::Axis(target, &RectTransform::pivot, &RectTransform::setPivot, 0, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::PivotY(RectTransform& target, float endValue, float duration) {
    return Wrap(
        PT::Axis(target, &RectTransform::pivot, &RectTransform::setPivot, 1, endValue, duration));
}

DorvaTween::Tweener* DorvaTween::SizeDelta(RectTransform& target, float x, float y, float duration,
                                           bool snapping) {
    return Wrap(PT::To(target, &RectTransform::sizeDelta, &RectTransform::setSizeDelta,
                       Vector2{x, y}, duration)
                    .SetSnapping(snapping));
}

}  // namespace Dorva
