#pragma once
// The host's records that scripts hold by value, and the curve they hold by handle. Every
// binding unit that takes or gives one of these includes this header.
#include "base/math/AnimationCurve.h"
#include "base/math/Bounds.h"
#include "base/math/Keyframe.h"
#include "base/math/Matrix4x4.h"
#include "base/math/Plane.h"
#include "base/math/Ray.h"
#include "host/platform/Touch.h"
#include "lua/Class.h"

namespace Lua {

template <>
struct IsValueType<Orrin::Keyframe> : std::true_type {};
template <>
struct IsValueType<Orrin::Matrix4x4> : std::true_type {};
template <>
struct IsValueType<Orrin::Ray> : std::true_type {};
template <>
struct IsValueType<Orrin::Bounds> : std::true_type {};
template <>
struct IsValueType<Orrin::Plane> : std::true_type {};
template <>
struct IsValueType<Orrin::Touch> : std::true_type {};

template <>
struct Convert<Orrin::Keyframe> : ValueForm<Orrin::Keyframe> {};
template <>
struct Convert<Orrin::Matrix4x4> : ValueForm<Orrin::Matrix4x4> {};
template <>
struct Convert<Orrin::Ray> : ValueForm<Orrin::Ray> {};
template <>
struct Convert<Orrin::Bounds> : ValueForm<Orrin::Bounds> {};
template <>
struct Convert<Orrin::Plane> : ValueForm<Orrin::Plane> {};
template <>
struct Convert<Orrin::Touch> : ValueForm<Orrin::Touch> {};

template <>
struct IsSharedType<Orrin::AnimationCurve> : std::true_type {};

}  // namespace Lua
