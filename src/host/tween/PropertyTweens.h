#pragma once
// The tweens of one property of an object. Each makes the getter and the setter from the
// object's accessors (member functions or callables taking the object) and makes the object the
// tween's target, so that the tween dies silently with it and a kill by that object finds it.
// A target kind's shortcut is then one call:
//
//     TweenHandle LocalMove(Transform& t, Vector3 to, float duration) {
//         return PropertyTweens::To(t, &Transform::localPosition, &Transform::setLocalPosition,
//                                   to, duration);
//     }
//
// The accessors run only while the object is alive: the tween tests its target before each
// step and each control.
#include "base/Handle.h"
#include "base/Value.h"
#include "host/tween/Tweens.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Orrin::PropertyTweens {

namespace Detail {
template <class Owner>
Value TargetOf(Owner* owner) {
    return Value(Ref<Mortal>(static_cast<Mortal*>(owner)));
}

template <class Owner, class Get>
using Read = std::decay_t<std::invoke_result_t<Get&, Owner&>>;

template <class T, class Owner, class Get>
TweenGetter<T> Getter(Owner* owner, Get get) {
    return [owner, get] { return static_cast<T>(std::invoke(get, *owner)); };
}

template <class T, class Owner, class Set>
TweenSetter<T> Setter(Owner* owner, Set set) {
    return [owner, set](T value) { std::invoke(set, *owner, value); };
}

inline float& Component(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float& Component(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
}  // namespace Detail

/// The property, towards `end`.
template <class Owner, class Get, class Set, class T>
TweenHandle To(Owner& owner, Get get, Set set, T end, float duration) {
    Owner* o = &owner;
    return Tweens::To<T>(Detail::Getter<T>(o, get), Detail::Setter<T>(o, set), end, duration)
        .SetTarget(Detail::TargetOf(o));
}

/// One axis (0 x, 1 y, 2 z) of a vector property; the other axes keep whatever they hold at
/// each step.
template <class Owner, class Get, class Set>
TweenHandle Axis(Owner& owner, Get get, Set set, int axis, float end, float duration) {
    using V = Detail::Read<Owner, Get>;
    Owner* o = &owner;
    return Tweens::To<float>(
               [o, get, axis] {
                   V v = std::invoke(get, *o);
                   return Detail::Component(v, axis);
               },
               [o, get, set, axis](float value) {
                   V v = std::invoke(get, *o);
                   Detail::Component(v, axis) = value;
                   std::invoke(set, *o, v);
               },
               end, duration)
        .SetTarget(Detail::TargetOf(o));
}

/// The alpha of a colour property; the other channels keep whatever they hold at each step.
template <class Owner, class Get, class Set>
TweenHandle Alpha(Owner& owner, Get get, Set set, float end, float duration) {
    Owner* o = &owner;
    return Tweens::To<float>([o, get] { return Color(std::invoke(get, *o)).a; },
                             [o, get, set](float value) {
                                 Color c = std::invoke(get, *o);
                                 c.a = value;
                                 std::invoke(set, *o, c);
                             },
                             end, duration)
        .SetTarget(Detail::TargetOf(o));
}

/// A rotation property towards Euler angles.
template <class Owner, class Get, class Set>
TweenHandle Rotate(Owner& owner, Get get, Set set, Vector3 angles, float duration,
                   RotateMode mode = RotateMode::Fast) {
    Owner* o = &owner;
    return Tweens::Rotate(Detail::Getter<Quaternion>(o, get), Detail::Setter<Quaternion>(o, set),
                          angles, duration, mode)
        .SetTarget(Detail::TargetOf(o));
}

/// A shake of a Vector2, Vector3 or rotation property.
template <class Owner, class Get, class Set>
TweenHandle Shake(Owner& owner, Get get, Set set, float duration, Vector3 strength,
                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true) {
    using T = Detail::Read<Owner, Get>;
    Owner* o = &owner;
    return Tweens::Shake<T>(Detail::Getter<T>(o, get), Detail::Setter<T>(o, set), duration,
                            strength, vibrato, randomness, fadeOut)
        .SetTarget(Detail::TargetOf(o));
}

/// A punch of a Vector2, Vector3 or rotation property.
template <class Owner, class Get, class Set>
TweenHandle Punch(Owner& owner, Get get, Set set, Vector3 punch, float duration, int vibrato = 10,
                  float elasticity = 1.0f) {
    using T = Detail::Read<Owner, Get>;
    Owner* o = &owner;
    return Tweens::Punch<T>(Detail::Getter<T>(o, get), Detail::Setter<T>(o, set), punch, duration,
                            vibrato, elasticity)
        .SetTarget(Detail::TargetOf(o));
}

/// Jumps of a Vector2 or Vector3 property.
template <class Owner, class Get, class Set, class T>
TweenHandle Jump(Owner& owner, Get get, Set set, T end, float jumpPower, int numJumps,
                 float duration) {
    Owner* o = &owner;
    return Tweens::Jump<T>(Detail::Getter<T>(o, get), Detail::Setter<T>(o, set), end, jumpPower,
                           numJumps, duration)
        .SetTarget(Detail::TargetOf(o));
}

/// A position property along a path.
template <class Owner, class Get, class Set>
TweenHandle Path(Owner& owner, Get get, Set set, std::vector<Vector3> points, float duration,
                 PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D,
                 int resolution = 10) {
    Owner* o = &owner;
    return Tweens::Path(Detail::Getter<Vector3>(o, get), Detail::Setter<Vector3>(o, set),
                        std::move(points), duration, pathType, pathMode, resolution)
        .SetTarget(Detail::TargetOf(o));
}

/// Typed text of a text property.
template <class Owner, class Get, class Set>
TweenHandle Text(Owner& owner, Get get, Set set, std::string end, float duration,
                 bool richText = true) {
    Owner* o = &owner;
    return Tweens::Type(Detail::Getter<std::string>(o, get), Detail::Setter<std::string>(o, set),
                        std::move(end), duration, richText)
        .SetTarget(Detail::TargetOf(o));
}

}  // namespace Orrin::PropertyTweens
