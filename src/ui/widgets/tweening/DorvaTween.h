#pragma once
// The scripts' main door to the tween engine: controls of every tween or of the tweens of one
// target or id, three factories, and creators that tween one property of one kind of target.
//
// Every factory and creator asks the engine for exactly one tween and returns it in a pooled
// handle (see Tween.h); it applies no setting of its own, so the engine's defaults hold (plays
// at once, eases `QuadOut`, dies on completion) until the caller chains settings. A creator
// makes its target the tween's target: the tween dies silently with the target, and a control
// by the target finds it.
//
// `targetOrId` is any value: a target object or an id given with `SetId`, compared as scripts
// compare values. Controls return how many tweens changed. Nothing here checks or logs: an
// unknown target or id changes no tween. Main thread only.
#include "base/Value.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "host/tween/TweenCallbacks.h"
#include "ui/widgets/tweening/TweeningEnums.h"

#include <span>
#include <string>
#include <vector>

namespace Orrin {
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class MaskableGraphic;
class RawImage;
class RectTransform;
class Text;
class TrailRenderer;
class Transform;
}  // namespace Orrin

namespace Dorva {

namespace Tweening {
class Sequence;
class Tweener;
}  // namespace Tweening

class DorvaTween {
public:
    using Tweener = Tweening::Tweener;
    using PathMode = Tweening::PathMode;
    using PathType = Tweening::PathType;
    using RotateMode = Tweening::RotateMode;
    using Value = Orrin::Value;
    using Vector2 = Orrin::Vector2;
    using Vector3 = Orrin::Vector3;

    // ---- Controls --------------------------------------------------------------------------

    /// Kills every tween; with `destroy` the engine also frees its spare objects.
    static void Clear(bool destroy = false);
    static int Complete(const Value& targetOrId, bool withCallbacks = false);
    static int CompleteAll(bool withCallbacks = false);
    static int Flip(const Value& targetOrId);
    static int FlipAll();
    static int Goto(const Value& targetOrId, float to, bool andPlay = false);
    static int GotoAll(float to, bool andPlay = false);
    /// Whether a selected tween lives, playing or not.
    static bool IsTweening(const Value& targetOrId);
    static int Kill(const Value& targetOrId, bool complete = false);
    /// Kills every tween but those whose id or target is one of `idsOrTargetsToExclude`.
    static int KillAll(bool complete = false, std::span<const Value> idsOrTargetsToExclude = {});
    static int Pause(const Value& targetOrId);
    static int PauseAll();
    static int Play(const Value& targetOrId);
    /// The tweens whose target is `target` and whose id is `id`.
    static int Play(const Value& target, const Value& id);
    static int PlayAll();
    static int PlayBackwards(const Value& targetOrId);
    static int PlayBackwards(const Value& target, const Value& id);
    static int PlayBackwardsAll();
    static int PlayForward(const Value& targetOrId);
    static int PlayForward(const Value& target, const Value& id);
    static int PlayForwardAll();
    /// With `includeDelay` the delay is waited out again; the delay itself stays as it is.
    static int Restart(const Value& targetOrId, bool includeDelay = true);
    static int Restart(const Value& target, const Value& id, bool includeDelay = true);
    static int RestartAll(bool includeDelay = true);
    static int Rewind(const Value& targetOrId, bool includeDelay = true);
    static int RewindAll(bool includeDelay = true);
    static int SmoothRewind(const Value& targetOrId);
    static int SmoothRewindAll();
    static int TogglePause(const Value& targetOrId);
    static int TogglePauseAll();
    static int TotalPlayingTweens();

    // ---- Factories -------------------------------------------------------------------------

    /// An empty sequence.
    static Tweening::Sequence* Sequence();
    /// Counts from `startValue` (whatever the setter last received) to `endValue`.
    static Tweener* ToInt(Orrin::TweenSetter<int> setter, int startValue, int endValue,
                          float duration);
    static Tweener* ToFloat(Orrin::TweenSetter<float> setter, float startValue, float endValue,
                            float duration);

    // ---- Transforms ------------------------------------------------------------------------

    /// World position.
    static Tweener* Move(Orrin::Transform& target, float x, float y, float z, float duration,
                         bool snapping = false);
    static Tweener* MoveX(Orrin::Transform& target, float endValue, float duration,
                          bool snapping = false);
    static Tweener* MoveY(Orrin::Transform& target, float endValue, float duration,
                          bool snapping = false);
    static Tweener* MoveZ(Orrin::Transform& target, float endValue, float duration,
                          bool snapping = false);
    static Tweener* LocalMove(Orrin::Transform& target, float x, float y, float z, float duration,
                              bool snapping = false);
    static Tweener* LocalMoveX(Orrin::Transform& target, float endValue, float duration,
                               bool snapping = false);
    static Tweener* LocalMoveY(Orrin::Transform& target, float endValue, float duration,
                               bool snapping = false);
    static Tweener* LocalMoveZ(Orrin::Transform& target, float endValue, float duration,
                               bool snapping = false);
    /// Local scale.
    static Tweener* Scale(Orrin::Transform& target, float x, float y, float z, float duration);
    static Tweener* Scale(Orrin::Transform& target, float endValue, float duration);
    static Tweener* ScaleX(Orrin::Transform& target, float endValue, float duration);
    static Tweener* ScaleY(Orrin::Transform& target, float endValue, float duration);
    static Tweener* ScaleZ(Orrin::Transform& target, float endValue, float duration);
    /// World rotation towards Euler angles.
    static Tweener* Rotate(Orrin::Transform& target, float x, float y, float z, float duration,
                           RotateMode mode = RotateMode::Fast);
    static Tweener* LocalRotate(Orrin::Transform& target, float x, float y, float z, float duration,
                                RotateMode mode = RotateMode::Fast);
    /// Shakes of the local position, rotation (degrees) and scale; one strength serves every
    /// axis. Never snapped.
    static Tweener* ShakePosition(Orrin::Transform& target, float duration, float strength = 1.0f,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakePosition(Orrin::Transform& target, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakeRotation(Orrin::Transform& target, float duration, float strength = 90.0f,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakeRotation(Orrin::Transform& target, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakeScale(Orrin::Transform& target, float duration, float strength = 1.0f,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakeScale(Orrin::Transform& target, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// Movement from the current position through world-space (or local-space) points.
    static Tweener* Path(Orrin::Transform& target, std::vector<Vector3> points, float duration,
                         PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D,
                         int resolution = 10);
    static Tweener* LocalPath(Orrin::Transform& target, std::vector<Vector3> points, float duration,
                              PathType pathType = PathType::Linear,
                              PathMode pathMode = PathMode::Full3D, int resolution = 10);

    // ---- Rect transforms -------------------------------------------------------------------

    static Tweener* AnchorMax(Orrin::RectTransform& target, float x, float y, float duration,
                              bool snapping = false);
    static Tweener* AnchorMin(Orrin::RectTransform& target, float x, float y, float duration,
                              bool snapping = false);
    /// The anchored position.
    static Tweener* AnchorPos(Orrin::RectTransform& target, float x, float y, float duration,
                              bool snapping = false);
    static Tweener* AnchorPosX(Orrin::RectTransform& target, float endValue, float duration,
                               bool snapping = false);
    static Tweener* AnchorPosY(Orrin::RectTransform& target, float endValue, float duration,
                               bool snapping = false);
    static Tweener* JumpAnchorPos(Orrin::RectTransform& target, float endX, float endY,
                                  float jumpPower, int numJumps, float duration,
                                  bool snapping = false);
    static Tweener* PunchAnchorPos(Orrin::RectTransform& target, float punchX, float punchY,
                                   float duration, int vibrato = 10, float elasticity = 1.0f,
                                   bool snapping = false);
    static Tweener* ShakeAnchorPos(Orrin::RectTransform& target, float duration,
                                   float strength = 100.0f, int vibrato = 10,
                                   float randomness = 90.0f, bool snapping = false,
                                   bool fadeOut = true);
    static Tweener* ShakeAnchorPos(Orrin::RectTransform& target, float duration, Vector2 strength,
                                   int vibrato = 10, float randomness = 90.0f,
                                   bool snapping = false, bool fadeOut = true);
    static Tweener* Pivot(Orrin::RectTransform& target, float x, float y, float duration);
    static Tweener* PivotX(Orrin::RectTransform& target, float endValue, float duration);
    static Tweener* PivotY(Orrin::RectTransform& target, float endValue, float duration);
    static Tweener* SizeDelta(Orrin::RectTransform& target, float x, float y, float duration,
                              bool snapping = false);

    // ---- Sound, cameras, trails ------------------------------------------------------------

    /// Volume.
    static Tweener* Fade(Orrin::AudioSource& target, float endValue, float duration);
    static Tweener* Pitch(Orrin::AudioSource& target, float endValue, float duration);
    static Tweener* Aspect(Orrin::Camera& target, float endValue, float duration);
    /// Background colour.
    static Tweener* Color(Orrin::Camera& target, Orrin::Color endValue, float duration);
    static Tweener* NearClipPlane(Orrin::Camera& target, float endValue, float duration);
    static Tweener* FarClipPlane(Orrin::Camera& target, float endValue, float duration);
    static Tweener* FieldOfView(Orrin::Camera& target, float endValue, float duration);
    static Tweener* OrthoSize(Orrin::Camera& target, float endValue, float duration);
    /// Shakes of the camera's local position and rotation; the camera is the target.
    static Tweener* ShakePosition(Orrin::Camera& target, float duration, float strength = 3.0f,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakePosition(Orrin::Camera& target, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakeRotation(Orrin::Camera& target, float duration, float strength = 90.0f,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tweener* ShakeRotation(Orrin::Camera& target, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// The trail's time.
    static Tweener* Time(Orrin::TrailRenderer& target, float endValue, float duration);

    // ---- User interface --------------------------------------------------------------------

    /// Group alpha.
    static Tweener* Fade(Orrin::CanvasGroup& target, float endValue, float duration);
    /// Types the label's text in towards `endValue`; markup tags appear whole.
    static Tweener* Text(Orrin::Text& target, std::string endValue, float duration);
    static Tweener* Color(Orrin::Text& target, Orrin::Color endValue, float duration);
    static Tweener* FillAmount(Orrin::Image& target, float endValue, float duration);
    static Tweener* Color(Orrin::Image& target, Orrin::Color endValue, float duration);
    static Tweener* Color(Orrin::RawImage& target, Orrin::Color endValue, float duration);
    /// The alpha of any maskable graphic's colour (labels and images among them).
    static Tweener* Fade(Orrin::MaskableGraphic& target, float endValue, float duration);
};

}  // namespace Dorva
