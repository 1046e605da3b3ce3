/*
 * Binds the tween library's static functions to Lua as the class `DorvaTween`. `reg` opens one
 * class builder and hands it in turn to helper templates, each adding the forms for one group of
 * calls or targets. A script call is matched by name, argument count and the types that fit, so
 * the order of registration is part of the behaviour. The lambdas keep no state: they pass their
 * arguments on, at most packing loose numbers into a vector or colour. Transform and camera shakes
 * also go through a small template that carries a default strength and the chosen C++ overloads.
 */
#include "scriptapi/bindings/tweening/Lua_DorvaTween.h"

#include "host/audio/AudioSource.h"
#include "host/object/RectTransform.h"
#include "host/render/Camera.h"
#include "host/render/TrailRenderer.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "scriptapi/bindings/tweening/TweenForms.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Sequence.h"
#include "ui/widgets/tweening/Tweener.h"

#include <vector>

namespace Dorva {

namespace {

using D = DorvaTween;
using V = Orrin::Value;
using Orrin::Vector2;
using Orrin::Vector3;
using Tf = Orrin::Transform;
using Rt = Orrin::RectTransform;
using Cam = Orrin::Camera;
using Tweening::PathMode;
using Tweening::PathType;
using Tweening::RotateMode;

// Forms of one count are tried in the order given: where two could both fit, the first wins.
template <class Builder>
void Controls(Builder& c) {
    // A function pointer carries no default arguments, so a call with optional trailing arguments
    // needs one registered form for each count a script may use. `Complete(t)` and `Complete(t,
    // callbacks)` are therefore two lambdas, and the shorter leaves the missing value to the C++
    // side. The unary plus turns each captureless lambda into a plain function pointer, from which
    // the parameter types can be read. Functions with a single form are passed by address.
    c.Static(
         "Clear", +[] { D::Clear(); })
        .Static(
            "Clear", +[](bool destroy) { D::Clear(destroy); })
        .Static(
            "Complete", +[](V t) { return D::Complete(t); })
        .Static(
            "Complete", +[](V t, bool callbacks) { return D::Complete(t, callbacks); })
        .Static(
            "CompleteAll", +[] { return D::CompleteAll(); })
        .Static(
            "CompleteAll", +[](bool callbacks) { return D::CompleteAll(callbacks); })
        .Static("Flip", &D::Flip)
        .Static("FlipAll", &D::FlipAll)
        .Static(
            "Goto", +[](V t, float to) { return D::Goto(t, to); })
        .Static(
            "Goto", +[](V t, float to, bool play) { return D::Goto(t, to, play); })
        .Static(
            "GotoAll", +[](float to) { return D::GotoAll(to); })
        .Static(
            "GotoAll", +[](float to, bool play) { return D::GotoAll(to, play); })
        .Static("IsTweening", &D::IsTweening)
        .Static(
            "Kill", +[](V t) { return D::Kill(t); })
        .Static(
            "Kill", +[](V t, bool complete) { return D::Kill(t, complete); })
        .Static(
            "KillAll", +[] { return D::KillAll(); })
        .Static(
            "KillAll", +[](bool complete) { return D::KillAll(complete); })
        .Static(
            "KillAll",
            +[](bool complete, std::vector<V> exclude) { return D::KillAll(complete, exclude); })
        .Static("Pause", &D::Pause)
        .Static("PauseAll", &D::PauseAll)
        .Static(
            "Play", +[](V t) { return D::Play(t); })
        .Static(
            "Play", +[](V target, V id) { return D::Play(target, id); })
        .Static("PlayAll", &D::PlayAll)
        .Static(
            "PlayBackwards", +[](V t) { return D::PlayBackwards(t); })
        .Static(
            "PlayBackwards", +[](V target, V id) { return D::PlayBackwards(target, id); })
        .Static("PlayBackwardsAll", &D::PlayBackwardsAll)
        .Static(
            "PlayForward", +[](V t) { return D::PlayForward(t); })
        .Static(
            "PlayForward", +[](V target, V id) { return D::PlayForward(target, id); })
        .Static("PlayForwardAll", &D::PlayForwardAll)
        .Static(
            "Restart", +[](V t) { return D::Restart(t); })
        // From a script the second argument of two is always an id.
        .Static(
            "Restart", +[](V target, V id) { return D::Restart(target, id); })
        .Static(
            "Restart", +[](V t, bool includeDelay) { return D::Restart(t, includeDelay); })
        .Static(
            "Restart",
            +[](V target, V id, bool includeDelay) { return D::Restart(target, id, includeDelay); })
        .Static(
            "RestartAll", +[] { return D::RestartAll(); })
        .Static(
            "RestartAll", +[](bool includeDelay) { return D::RestartAll(includeDelay); })
        .Static(
            "Rewind", +[](V t) { return D::Rewind(t); })
        .Static(
            "Rewind", +[](V t, bool includeDelay) { return D::Rewind(t, includeDelay); })
        .Static(
            "RewindAll", +[] { return D::RewindAll(); })
        .Static(
            "RewindAll", +[](bool includeDelay) { return D::RewindAll(includeDelay); })
        .Static("SmoothRewind", &D::SmoothRewind)
        .Static("SmoothRewindAll", &D::SmoothRewindAll)
        .Static("TogglePause", &D::TogglePause)
        .Static("TogglePauseAll", &D::TogglePauseAll)
        .Static("TotalPlayingTweens", &D::TotalPlayingTweens)
        .Static("Sequence", &D::Sequence)
        .Static("ToInt", &D::ToInt)
        .Static("ToFloat", &D::ToFloat);
}

// Adds the position, scale, rotation and path tweens of a transform. In most groups a lambda gives
// the short form and the bare address then gives the full parameter list. A path grows one
// argument at a time: `Path(t, p, 2)` leaves type and mode to the C++ side, `Path(t, p, 2, type)`
// leaves only the mode and what follows it. The points arrive as a vector by value, so each call
// works on its own list.
template <class Builder>
void Moves(Builder& c) {
    c.Static(
         "Move", +[](Tf& t, float x, float y, float z, float d) { return D::Move(t, x, y, z, d); })
        .Static("Move", &D::Move)
        .Static(
            "MoveX", +[](Tf& t, float e, float d) { return D::MoveX(t, e, d); })
        .Static("MoveX", &D::MoveX)
        .Static(
            "MoveY", +[](Tf& t, float e, float d) { return D::MoveY(t, e, d); })
        .Static("MoveY", &D::MoveY)
        .Static(
            "MoveZ", +[](Tf& t, float e, float d) { return D::MoveZ(t, e, d); })
        .Static("MoveZ", &D::MoveZ)
        .Static(
            "LocalMove",
            +[](Tf& t, float x, float y, float z, float d) { return D::LocalMove(t, x, y, z, d); })
        .Static("LocalMove", &D::LocalMove)
        .Static(
            "LocalMoveX", +[](Tf& t, float e, float d) { return D::LocalMoveX(t, e, d); })
        .Static("LocalMoveX", &D::LocalMoveX)
        .Static(
            "LocalMoveY", +[](Tf& t, float e, float d) { return D::LocalMoveY(t, e, d); })
        .Static("LocalMoveY", &D::LocalMoveY)
        .Static(
            "LocalMoveZ", +[](Tf& t, float e, float d) { return D::LocalMoveZ(t, e, d); })
        .Static("LocalMoveZ", &D::LocalMoveZ)
        .Static(
            "Scale",
            +[](Tf& t, float x, float y, float z, float d) { return D::Scale(t, x, y, z, d); })
        .Static(
            "Scale", +[](Tf& t, float e, float d) { return D::Scale(t, e, d); })
        .Static("ScaleX", &D::ScaleX)
        .Static("ScaleY", &D::ScaleY)
        .Static("ScaleZ", &D::ScaleZ)
        .Static(
            "Rotate",
            +[](Tf& t, float x, float y, float z, float d) { return D::Rotate(t, x, y, z, d); })
        .Static("Rotate", &D::Rotate)
        .Static(
            "LocalRotate", +[](Tf& t, float x, float y, float z,
                               float d) { return D::LocalRotate(t, x, y, z, d); })
        .Static("LocalRotate", &D::LocalRotate)
        .Static(
            "Path", +[](Tf& t, std::vector<Vector3> p, float d) { return D::Path(t, p, d); })
        .Static(
            "Path", +[](Tf& t, std::vector<Vector3> p, float d,
                        PathType type) { return D::Path(t, p, d, type); })
        .Static(
            "Path", +[](Tf& t, std::vector<Vector3> p, float d, PathType type,
                        PathMode mode) { return D::Path(t, p, d, type, mode); })
        .Static("Path", &D::Path)
        .Static(
            "LocalPath",
            +[](Tf& t, std::vector<Vector3> p, float d) { return D::LocalPath(t, p, d); })
        .Static(
            "LocalPath", +[](Tf& t, std::vector<Vector3> p, float d,
                             PathType type) { return D::LocalPath(t, p, d, type); })
        .Static(
            "LocalPath", +[](Tf& t, std::vector<Vector3> p, float d, PathType type,
                             PathMode mode) { return D::LocalPath(t, p, d, type, mode); })
        .Static("LocalPath", &D::LocalPath);
}

/// One shake of one kind of target: its default strength and its two C++ forms.
template <class T, float Strength, auto One, auto Three>
struct Shake {
    using Target = T;
    // Used only by the shortest form, where a script gives the target and `d` alone: a position
    // shake then runs at strength 1 on a transform but at 3 on a camera, and a rotation shake at
    // 90 on either.
    static constexpr float kStrength = Strength;
    // Calls the overload with a single strength. `One` is a template argument and so a pointer
    // without defaults, which is why callers must supply all six values.
    static D::Tweener* ByOne(T& t, float d, float s, int v, float r, bool f) {
        return One(t, d, s, v, r, f);
    }
    // The counterpart with a strength for each axis; only the type of `s` differs from `ByOne`.
    static D::Tweener* ByThree(T& t, float d, Vector3 s, int v, float r, bool f) {
        return Three(t, d, s, v, r, f);
    }
};

// Adds the four forms with a strength per axis, taking five to eight arguments with the target
// included. `name` is shared with the one-strength forms, which overlap these at five and six
// arguments, so the order in which `Shakes` calls the two helpers matters.
template <class K, class Builder>
void PerAxisShakes(Builder& c, const char* name) {
    using T = typename K::Target;
    // Values a script leaves out are written here as 10 for `v`, 90 for `r` and true for `f`.
    // `OneStrengthShakes` repeats the same three, and the two sets must stay equal or a shake
    // would change character with the way its strength is given.
    c.Static(
         name,
         +[](T& t, float d, float x, float y, float z) {
             return K::ByThree(t, d, {x, y, z}, 10, 90.0f, true);
         })
        .Static(
            name,
            +[](T& t, float d, float x, float y, float z, int v) {
                return K::ByThree(t, d, {x, y, z}, v, 90.0f, true);
            })
        .Static(
            name,
            +[](T& t, float d, float x, float y, float z, int v, float r) {
                return K::ByThree(t, d, {x, y, z}, v, r, true);
            })
        .Static(
            name, +[](T& t, float d, float x, float y, float z, int v, float r, bool f) {
                return K::ByThree(t, d, {x, y, z}, v, r, f);
            });
}

// Adds the five forms with one strength, taking two to six arguments with the target included. The
// first also fills in `kStrength`; the others take the strength from the script.
template <class K, class Builder>
void OneStrengthShakes(Builder& c, const char* name) {
    using T = typename K::Target;
    c.Static(
         name, +[](T& t, float d) { return K::ByOne(t, d, K::kStrength, 10, 90.0f, true); })
        .Static(
            name, +[](T& t, float d, float s) { return K::ByOne(t, d, s, 10, 90.0f, true); })
        .Static(
            name, +[](T& t, float d, float s, int v) { return K::ByOne(t, d, s, v, 90.0f, true); })
        .Static(
            name,
            +[](T& t, float d, float s, int v, float r) { return K::ByOne(t, d, s, v, r, true); })
        .Static(
            name, +[](T& t, float d, float s, int v, float r, bool f) {
                return K::ByOne(t, d, s, v, r, f);
            });
}

/// The nine forms of a shake. With four numbers after the target the family added first is
/// tried first: on a transform one strength with an integer vibrato, on a camera (and for
/// scale shakes) the strength per axis, which always fits.
template <class K, class Builder>
void Shakes(Builder& c, const char* name, bool perAxisFirst) {
    // Take `(target, 1, 2, 10, 45)`. With the one-strength family first, this is strength 2, `v`
    // 10 and `r` 45. With the per-axis family first, it is strength (2, 10, 45) with `v` 10 and
    // `r` 90. In the first order, `(target, 1, 2, 0.5, 45)` still ends up per axis, because 0.5
    // does not fit the integer `v`. Swapping the flag of an existing shake thus changes what
    // scripts already get.
    if (perAxisFirst) {
        PerAxisShakes<K>(c, name);
        OneStrengthShakes<K>(c, name);
    } else {
        OneStrengthShakes<K>(c, name);
        PerAxisShakes<K>(c, name);
    }
}

// These names are overloaded by target and by strength type, so a bare address would be ambiguous;
// the cast names the exact signature wanted. The results are constants because `Shake` takes them
// as template arguments. If a signature in `DorvaTween` changes, the cast stops compiling instead
// of binding another overload.
constexpr auto kShakePositionOne =
    static_cast<D::Tweener* (*)(Tf&, float, float, int, float, bool)>(&D::ShakePosition);
constexpr auto kShakePositionThree =
    static_cast<D::Tweener* (*)(Tf&, float, Vector3, int, float, bool)>(&D::ShakePosition);
constexpr auto kShakeRotationOne =
    static_cast<D::Tweener* (*)(Tf&, float, float, int, float, bool)>(&D::ShakeRotation);
constexpr auto kShakeRotationThree =
    static_cast<D::Tweener* (*)(Tf&, float, Vector3, int, float, bool)>(&D::ShakeRotation);
constexpr auto kShakeScaleOne =
    static_cast<D::Tweener* (*)(Tf&, float, float, int, float, bool)>(&D::ShakeScale);
constexpr auto kShakeScaleThree =
    static_cast<D::Tweener* (*)(Tf&, float, Vector3, int, float, bool)>(&D::ShakeScale);
// Same function names as for the transform; the `Cam&` in the cast alone selects the camera's
// overloads.
constexpr auto kCameraPositionOne =
    static_cast<D::Tweener* (*)(Cam&, float, float, int, float, bool)>(&D::ShakePosition);
constexpr auto kCameraPositionThree =
    static_cast<D::Tweener* (*)(Cam&, float, Vector3, int, float, bool)>(&D::ShakePosition);
constexpr auto kCameraRotationOne =
    static_cast<D::Tweener* (*)(Cam&, float, float, int, float, bool)>(&D::ShakeRotation);
constexpr auto kCameraRotationThree =
    static_cast<D::Tweener* (*)(Cam&, float, Vector3, int, float, bool)>(&D::ShakeRotation);

using ShakePositionOf = Shake<Tf, 1.0f, kShakePositionOne, kShakePositionThree>;
using ShakeRotationOf = Shake<Tf, 90.0f, kShakeRotationOne, kShakeRotationThree>;
using ShakeScaleOf = Shake<Tf, 1.0f, kShakeScaleOne, kShakeScaleThree>;
using CameraPositionOf = Shake<Cam, 3.0f, kCameraPositionOne, kCameraPositionThree>;
using CameraRotationOf = Shake<Cam, 90.0f, kCameraRotationOne, kCameraRotationThree>;

// Adds the tweens for rect transforms. Most two-axis calls take `x` and `y` as loose numbers, with
// a short lambda form ahead of the full function.
template <class Builder>
void RectMoves(Builder& c) {
    c.Static(
         "AnchorMax", +[](Rt& t, float x, float y, float d) { return D::AnchorMax(t, x, y, d); })
        .Static("AnchorMax", &D::AnchorMax)
        .Static(
            "AnchorMin", +[](Rt& t, float x, float y, float d) { return D::AnchorMin(t, x, y, d); })
        .Static("AnchorMin", &D::AnchorMin)
        .Static(
            "AnchorPos", +[](Rt& t, float x, float y, float d) { return D::AnchorPos(t, x, y, d); })
        .Static("AnchorPos", &D::AnchorPos)
        .Static(
            "AnchorPosX", +[](Rt& t, float e, float d) { return D::AnchorPosX(t, e, d); })
        .Static("AnchorPosX", &D::AnchorPosX)
        .Static(
            "AnchorPosY", +[](Rt& t, float e, float d) { return D::AnchorPosY(t, e, d); })
        .Static("AnchorPosY", &D::AnchorPosY)
        .Static(
            "JumpAnchorPos", +[](Rt& t, float x, float y, float power, int jumps,
                                 float d) { return D::JumpAnchorPos(t, x, y, power, jumps, d); })
        .Static("JumpAnchorPos", &D::JumpAnchorPos)
        .Static(
            "PunchAnchorPos",
            +[](Rt& t, float x, float y, float d) { return D::PunchAnchorPos(t, x, y, d); })
        .Static(
            "PunchAnchorPos", +[](Rt& t, float x, float y, float d,
                                  int v) { return D::PunchAnchorPos(t, x, y, d, v); })
        .Static(
            "PunchAnchorPos",
            +[](Rt& t, float x, float y, float d, int v, float elasticity) {
                // The last of three growing forms; the bare address after it adds the complete
                // parameter list.
                return D::PunchAnchorPos(t, x, y, d, v, elasticity);
            })
        .Static("PunchAnchorPos", &D::PunchAnchorPos)
        // Two strengths first: with three numbers they always fit, with four they fit when the
        // fourth is an integer.
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float x, float y) {
                // Building a `Vector2` selects the overload with two strengths, while a plain `s`
                // further down selects the one with a single strength. So `(t, 1, 5, 8)` shakes at
                // (5, 8), and `(t, 1, 5, 8, 20)` does the same with `v` 20. `(t, 1, 5, 8, 20.5)`
                // does not fit the integer `v` here and falls through to strength 5, `v` 8 and `r`
                // 20.5.
                return D::ShakeAnchorPos(t, d, Vector2{x, y});
            })
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float x, float y, int v) {
                return D::ShakeAnchorPos(t, d, Vector2{x, y}, v);
            })
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float x, float y, int v, float r) {
                // With six or seven arguments, target included, the sixth separates the families:
                // it is the number `r` here and the boolean `snap` in the one-strength forms.
                return D::ShakeAnchorPos(t, d, Vector2{x, y}, v, r);
            })
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float x, float y, int v, float r, bool snap) {
                return D::ShakeAnchorPos(t, d, Vector2{x, y}, v, r, snap);
            })
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float x, float y, int v, float r, bool snap, bool fade) {
                // Eight arguments occur in this family alone, so nothing competes with this form.
                return D::ShakeAnchorPos(t, d, Vector2{x, y}, v, r, snap, fade);
            })
        .Static(
            "ShakeAnchorPos", +[](Rt& t, float d) { return D::ShakeAnchorPos(t, d); })
        .Static(
            "ShakeAnchorPos", +[](Rt& t, float d, float s) { return D::ShakeAnchorPos(t, d, s); })
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float s, int v) { return D::ShakeAnchorPos(t, d, s, v); })
        .Static(
            "ShakeAnchorPos", +[](Rt& t, float d, float s, int v,
                                  float r) { return D::ShakeAnchorPos(t, d, s, v, r); })
        .Static(
            "ShakeAnchorPos", +[](Rt& t, float d, float s, int v, float r,
                                  bool snap) { return D::ShakeAnchorPos(t, d, s, v, r, snap); })
        .Static(
            "ShakeAnchorPos",
            +[](Rt& t, float d, float s, int v, float r, bool snap, bool fade) {
                // Even the complete one-strength form is a lambda, since the name is overloaded
                // and its bare address would be ambiguous.
                return D::ShakeAnchorPos(t, d, s, v, r, snap, fade);
            })
        .Static("Pivot", &D::Pivot)
        .Static("PivotX", &D::PivotX)
        .Static("PivotY", &D::PivotY)
        .Static(
            "SizeDelta", +[](Rt& t, float x, float y, float d) { return D::SizeDelta(t, x, y, d); })
        .Static("SizeDelta", &D::SizeDelta);
}

// Adds the tweens for audio sources, cameras, trails, canvas groups, text and images. `Fade` and
// `Color` are each registered several times with the same argument count, so there the type of the
// target decides which form runs.
template <class Builder>
void OtherTargets(Builder& c) {
    using Orrin::Color;
    // The cast picks one overload of `Fade`; the other `Fade` and `Color` entries need it for the
    // same reason.
    c.Static("Fade", static_cast<D::Tweener* (*)(Orrin::AudioSource&, float, float)>(&D::Fade))
        .Static("Pitch", &D::Pitch)
        .Static("Aspect", &D::Aspect)
        .Static("Color", static_cast<D::Tweener* (*)(Cam&, Color, float)>(&D::Color))
        .Static(
            "Color",
            +[](Cam& t, float r, float g, float b, float a, float d) {
                // Packs four loose numbers into a colour. Only the camera has this form; the text
                // and image entries take a `Color` value.
                return D::Color(t, Color{r, g, b, a}, d);
            })
        .Static("NearClipPlane", &D::NearClipPlane)
        .Static("FarClipPlane", &D::FarClipPlane)
        .Static("FieldOfView", &D::FieldOfView)
        .Static("OrthoSize", &D::OrthoSize)
        .Static("Time", &D::Time)
        .Static("Fade", static_cast<D::Tweener* (*)(Orrin::CanvasGroup&, float, float)>(&D::Fade))
        .Static("Text", &D::Text)
        .Static("Color", static_cast<D::Tweener* (*)(Orrin::Text&, Color, float)>(&D::Color))
        .Static("FillAmount", &D::FillAmount)
        .Static("Color", static_cast<D::Tweener* (*)(Orrin::Image&, Color, float)>(&D::Color))
        .Static("Color", static_cast<D::Tweener* (*)(Orrin::RawImage&, Color, float)>(&D::Color))
        // Labels and images fade as the maskable graphics they are.
        .Static("Fade",
                static_cast<D::Tweener* (*)(Orrin::MaskableGraphic&, float, float)>(&D::Fade));
}

}  // namespace

void Lua_DorvaTween::reg(lua_State* state) {
    // One builder serves every helper, so all their forms land in the same script class.
    Lua::Class<DorvaTween> c(state, "DorvaTween");
    Controls(c);
    Moves(c);
    // The flag says whether the per-axis family goes first. Transform position and rotation shakes
    // put one strength first, the camera's the other way round. Both targets share a name, and the
    // first parameter's type keeps them apart.
    Shakes<ShakePositionOf>(c, "ShakePosition", false);
    Shakes<CameraPositionOf>(c, "ShakePosition", true);
    Shakes<ShakeRotationOf>(c, "ShakeRotation", false);
    Shakes<CameraRotationOf>(c, "ShakeRotation", true);
    // Unlike the other transform shakes, this one tries the axes first: `ShakeScale(t, 1, 2, 10,
    // 45)` scales by strength (2, 10, 45).
    Shakes<ShakeScaleOf>(c, "ShakeScale", true);
    RectMoves(c);
    OtherTargets(c);
}

}  // namespace Dorva
