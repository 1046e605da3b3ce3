#pragma once
// The settings that tweens take by number. Scripts and stored files pass these numbers as they
// stand, so the values are fixed.
#include <cstdint>

namespace Orrin {

/// Easing curves. There is no value 0.
enum class Ease : std::uint8_t {
    Linear = 1,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    Flash,
    FlashIn,
    FlashOut,
    FlashInOut,
};

/// What a loop does when it ends: start over, run back, or carry on from where it ended.
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };

/// Which pass of the frame advances a tween: the update, the late update, or each physics step.
enum class UpdateType : std::uint8_t { Normal = 0, Late = 1, Fixed = 2 };

/// How a rotation tween reaches its Euler angles: the shortest way, through every degree given,
/// or by adding the angles about the world or the local axes.
enum class RotateMode : std::uint8_t {
    Fast = 0,
    FastBeyond360 = 1,
    WorldAxisAdd = 2,
    LocalAxisAdd = 3
};

/// How a path joins its points: straight segments or a smooth curve through them.
enum class PathType : std::uint8_t { Linear = 0, CatmullRom = 1 };

/// Which plane a path lies in, for callers that orient along it.
enum class PathMode : std::uint8_t { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };

}  // namespace Orrin
