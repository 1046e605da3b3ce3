#pragma once
// The game's own tween helpers: each starts one tween with a few settings of its own (local
// moves, a scale on real time, a linear anchored move) and an optional completion callback,
// and returns the engine's tween itself rather than a pooled handle. A callback of none sets
// nothing. Main thread only.
#include "base/Callback.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "host/tween/TweenHandle.h"

namespace Orrin {
class AudioSource;
class Graphic;
class Light;
class Material;
class RectTransform;
class Transform;
}  // namespace Orrin

namespace Dorva {

class TweenUtil {
public:
    using Action = Orrin::Action;
    using TweenHandle = Orrin::TweenHandle;

    /// Reads the current value.
    struct GetFloat : Orrin::Callback<GetFloat, float()> {
        using Callback::Callback;
    };
    /// Writes a value.
    struct SetFloat : Orrin::Callback<SetFloat, void(float)> {
        using Callback::Callback;
    };

    /// The local position, not the world position; with `ignorTimeScale` on real time.
    static TweenHandle Move(Orrin::Transform& transform, Action onComplete, Orrin::Vector3 to,
                            float duration, bool snapping = false, bool ignorTimeScale = false);
    /// The local position too (z 0): the anchored position follows from the layout.
    static TweenHandle Move(Orrin::RectTransform& transform, Action onComplete, Orrin::Vector2 to,
                            float duration);
    /// The anchored position, at constant speed.
    static TweenHandle AnchorMove(Orrin::RectTransform& transform, Action onComplete,
                                  Orrin::Vector2 to, float duration, bool snapping);
    /// The world rotation; `type` numbers the rotate mode (0 is the shortest way).
    static TweenHandle Rotate(Orrin::Transform& transform, Action onComplete, Orrin::Vector3 to,
                              float duration, int type = 0);
    /// The local scale, always on real time.
    static TweenHandle Scale(Orrin::Transform& transform, Action onComplete, Orrin::Vector3 to,
                             float duration);
    /// The alpha of the colour.
    static TweenHandle Fade(Orrin::Graphic& graphic, Action onComplete, float endvalue,
                            float duration);
    static TweenHandle Fade(Orrin::Material& material, Action onComplete, float endvalue,
                            float duration);
    /// The volume.
    static TweenHandle Fade(Orrin::AudioSource& source, Action onComplete, float endvalue,
                            float duration);
    static TweenHandle Color(Orrin::Graphic& graphic, Action onComplete, Orrin::Color endValue,
                             float duration);
    static TweenHandle Color(Orrin::Material& material, Action onComplete, Orrin::Color endvalue,
                             float duration);
    /// Reads the start through `gf` once, when the tween starts, and writes every step through
    /// `sf`. `onComplete` becomes the completion callback in every case: none clears it.
    static TweenHandle ToFloat(GetFloat gf, SetFloat sf, float to, float duration,
                               Action onComplete);
    static TweenHandle LightColor(Orrin::Light& light, Action onComplete, Orrin::Color endvalue,
                                  float duration);
    static TweenHandle LightIntensity(Orrin::Light& light, Action onComplete, float endvalue,
                                      float duration);

    /// Kills every tween whose target is the transform, by whatever route it was made,
    /// completing them first when asked.
    static void Kill(Orrin::Transform& transform, bool complete = false);
    static void KillAll(bool complete);
    /// Kills that tween without completing it; nothing for a tween that already died.
    static void KillTween(const TweenHandle& tween);
};

}  // namespace Dorva
