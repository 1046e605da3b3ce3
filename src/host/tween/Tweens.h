#pragma once
// The tween engine of the running host: making tweens, controlling them, and advancing them
// once a pass of the frame.
//
// A new tween plays at once, on scaled time, in the normal pass, eases `QuadOut` (a sequence
// eases linearly), loops by `Restart` and is killed when it completes. It reads its start value
// once, at its first step (after its delay). Completing is synchronous: the completion hook, and
// the kill hook of a tween killed on completion, have run when `Complete` returns. A killed tween
// stops counting at once, and its kill hook runs exactly once, also for each member of a killed
// sequence. A tween whose target object is destroyed stops counting at once and is killed
// silently the next time it would move (a step or a control), and nothing else is. Any hook may
// make, control and kill tweens, itself included.
//
// A hook that throws is logged and the update goes on with the next tween. Controls called by
// native code let a hook's exception reach the caller, after every registry list is sound.
// Every call here needs a running host (`Services`) and throws `InvalidOperation` without one;
// handles only stop resolving.
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "host/tween/TweenCallbacks.h"
#include "host/tween/TweenEnums.h"
#include "host/tween/TweenHandle.h"
#include "host/tween/TweenSelector.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Orrin {

class Tweens {
public:
    /// Advances the tweens of one pass: `deltaTime` is scaled time, `unscaledDeltaTime` real
    /// time (for tweens set to ignore the time scale), both in seconds. Tweens made during the
    /// pass first move in the next one.
    static void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    /// A value tween from the getter's value (read at the first step) to `endValue`. Takes
    /// float, int, Vector2, Vector3, Vector4, Color and Rect.
    template <class T>
    static TweenHandle To(std::type_identity_t<TweenGetter<T>> getter,
                          std::type_identity_t<TweenSetter<T>> setter, T endValue, float duration);
    /// A rotation towards the Euler angles `endAngles`.
    static TweenHandle Rotate(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter,
                              Vector3 endAngles, float duration,
                              RotateMode mode = RotateMode::Fast);
    /// Typed text towards `endText`; with `richText`, markup tags appear whole.
    static TweenHandle Type(TweenGetter<std::string> getter, TweenSetter<std::string> setter,
                            std::string endText, float duration, bool richText = true);
    /// A shake about the current value; T is Vector2, Vector3 or Quaternion (Euler degrees).
    template <class T>
    static TweenHandle Shake(std::type_identity_t<TweenGetter<T>> getter,
                             std::type_identity_t<TweenSetter<T>> setter, float duration,
                             Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
    /// A punch towards `punch` and back; T as for `Shake`.
    template <class T>
    static TweenHandle Punch(std::type_identity_t<TweenGetter<T>> getter,
                             std::type_identity_t<TweenSetter<T>> setter, Vector3 punch,
                             float duration, int vibrato = 10, float elasticity = 1.0f);
    /// Hops to `endValue`; T is Vector2 or Vector3. Eases linearly unless told otherwise.
    template <class T>
    static TweenHandle Jump(std::type_identity_t<TweenGetter<T>> getter,
                            std::type_identity_t<TweenSetter<T>> setter, T endValue,
                            float jumpPower, int numJumps, float duration);
    /// Movement from the current position through `points`.
    static TweenHandle Path(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                            std::vector<Vector3> points, float duration,
                            PathType pathType = PathType::Linear,
                            PathMode pathMode = PathMode::Full3D, int resolution = 10);
    /// An empty sequence.
    static TweenHandle MakeSequence();

    // Controls of the selected top-level tweens (`TweenSelector::All()` for every one). Each
    // returns how many tweens it changed: a pause counts the tweens that were playing, a play
    // those that were not and could, a complete those that were not complete and do not loop
    // for ever, a rewind those not already rewound; kill, flip, goto and restart count all.
    static int Complete(const TweenSelector& tweens, bool withCallbacks = false);
    static int Flip(const TweenSelector& tweens);
    static int Goto(const TweenSelector& tweens, float to, bool andPlay = false);
    static int Kill(const TweenSelector& tweens, bool complete = false);
    /// Kills every tween but those whose id or target is one of `exclude`.
    static int KillAll(bool complete = false, std::span<const Value> exclude = {});
    static int Pause(const TweenSelector& tweens);
    static int Play(const TweenSelector& tweens);
    static int PlayBackwards(const TweenSelector& tweens);
    static int PlayForward(const TweenSelector& tweens);
    static int Restart(const TweenSelector& tweens, bool includeDelay = true);
    static int Rewind(const TweenSelector& tweens, bool includeDelay = true);
    static int SmoothRewind(const TweenSelector& tweens);
    static int TogglePause(const TweenSelector& tweens);

    /// Whether a selected tween lives, playing or not.
    static bool IsTweening(const TweenSelector& tweens);
    /// How many top-level tweens are playing.
    static int TotalPlayingTweens();
    /// Kills every tween (their kill hooks run); with `destroy` also frees the spare objects.
    static void Clear(bool destroy = false);
    /// Seeds the random numbers of shakes; the same seed gives the same shakes.
    static void SetRandomSeed(std::uint64_t seed);
};

}  // namespace Orrin
