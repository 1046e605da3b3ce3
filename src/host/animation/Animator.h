#pragma once
// Plays a state machine on its object: each layer has a current state whose clip moves the
// object and its children, and moves to other states by transitions on parameters that
// scripts set. The host advances every enabled animator once a frame, after the routines, by
// the frame's time times `speed`; `Update` advances one by hand.
//
// Parameters and states are found by name or by `StringToHash` of the name. A parameter or
// state that does not exist logs a warning and changes nothing; a layer index outside the
// layers throws `IndexRange`. Switching an animator off and on starts it over from its default
// states and parameter values, unless `keepAnimatorStateOnDisable`.
#include "base/Handle.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationPose.h"
#include "host/animation/AnimatorStateInfo.h"
#include "host/animation/RuntimeAnimatorController.h"
#include "host/object/Component.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class AnimationClip;
class AnimatorController;
class RuntimeAnimatorController;
struct AnimatorControllerLayer;
struct AnimatorState;
struct AnimatorStateTransition;

/// Numbered as stored files number them. Visibility is not known to the host yet, so every
/// mode animates always.
enum class AnimatorCullingMode : std::uint8_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
};
enum class AnimatorUpdateMode : std::uint8_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
    ORRIN_OBJECT(Animator, Behaviour)
public:
    Animator() = default;
    ~Animator() override;
    static void Describe(Fields<Animator>& fields);

    /// The 32-bit hash by which states and parameters are also found.
    static int StringToHash(std::string_view name);

    RuntimeAnimatorController* runtimeAnimatorController() const { return m_controller.TryGet(); }
    /// Starts the new controller's state machine from its default states and parameters.
    void setRuntimeAnimatorController(Shared<RuntimeAnimatorController> controller);
    /// True when a controller with at least one layer is set.
    bool isInitialized() const;

    float speed() const { return m_speed; }
    /// Throws `ArgumentRange` for a value that is not finite. 0 holds every layer still.
    void setSpeed(float speed);
    AnimatorCullingMode cullingMode() const { return m_cullingMode; }
    void setCullingMode(AnimatorCullingMode mode) { m_cullingMode = mode; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void setUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    bool keepAnimatorStateOnDisable() const { return m_keepStateOnDisable; }
    void setKeepAnimatorStateOnDisable(bool keep) { m_keepStateOnDisable = keep; }

    // Parameters.
    int parameterCount() const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    /// Sets a trigger until a transition takes it or `ResetTrigger` clears it.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // Layers.
    int layerCount() const;
    std::string GetLayerName(int layerIndex) const;
    /// -1 when no layer has that name.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    /// The first layer's weight is always 1. Throws `ArgumentRange` for a value not finite.
    void SetLayerWeight(int layerIndex, float weight);
    bool HasState(int layerIndex, int stateId) const;

    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    /// Jumps to a state at once, ending any transition. With `layer` -1, the first layer that
    /// has the state. `normalizedTime` left out restarts a state that is not already playing
    /// and keeps one that is.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = KeepTime);
    /// The same with the time in seconds from the start of the state's clip.
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = KeepTime);
    void PlayInFixedTime(int stateNameHash, int layer = -1, float fixedTime = KeepTime);
    /// Blends from the current state to another over that fraction of the current state's
    /// length; the destination starts at `normalizedTimeOffset` (0 when left out).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = KeepTime);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = KeepTime);
    /// The same with the blend in seconds and the offset in seconds of the destination's clip.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                              int layer = -1, float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// The state being blended to; all zero outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    /// Empty outside a transition.
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

    /// Advances every layer by `deltaTime` seconds times `speed`, takes the transitions that
    /// are due, moves the animated properties and fires the events passed. 0 takes transitions
    /// whose conditions now hold without moving time.
    void Update(float deltaTime);
    /// Finds the animated children and components again (after they were renamed or replaced).
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Playing {
        int state = -1;
        double normalizedTime = 0;
        /// The next step's events include its start (a state just entered).
        bool fresh = true;
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool inTransition = false;
        double transitionDuration = 0;
        double transitionElapsed = 0;
        float weight = 1.0f;
    };
    struct Parameter {
        std::string name;
        int hash = 0;
        int type = 0;
        double value = 0;
    };
    struct EventSpan {
        Ref<AnimationClip> clip;
        double from;
        double to;
        bool includeFrom;
    };

    const AnimatorController* Machine() const;
    /// Starts the run over when the controller's state machine changed since it was made.
    void Sync() const;
    void Restart();
    const AnimatorControllerLayer& LayerAt(int layerIndex) const;
    const AnimatorState* StateAt(int layer, int state) const;
    int FindState(int layer, int hash) const;
    /// The layer and state of a hash; false (with a warning) when no layer has it.
    bool Locate(int hash, int& layer, int& state, std::string_view what) const;
    AnimationClip* ClipOf(int layer, int state) const;
    double LengthOf(int layer, int state) const;
    bool Loops(int layer, int state) const;
    double StateSpeed(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;

    /// The index of the parameter, or -1 (with a warning) when there is none of that kind.
    int FindParameter(int hash, int type, std::string_view what) const;
    double Read(int hash, int type, std::string_view what) const;
    void Write(int hash, int type, double value, std::string_view what);
    bool Holds(const AnimatorStateTransition& transition) const;
    void TakeTriggers(const AnimatorStateTransition& transition);

    void Advance(int layer, Playing& playing, double step);
    bool ExitTimeReached(const AnimatorStateTransition& transition, bool loops, double from,
                         double to) const;
    void TryTransitions(int layerIndex, double from, double to);
    void Start(int layerIndex, int state, double duration, double offset);
    void StartTransition(int layerIndex, const AnimatorStateTransition& transition,
                         int destination);
    void CrossFadeTo(int hash, std::string_view what, int layer, float duration, bool fixedDuration,
                     float offset, bool fixedOffset);
    void PlayAt(int hash, std::string_view what, int layer, float time, bool fixedTime);
    float SampleTime(int layer, const Playing& playing) const;

    Shared<RuntimeAnimatorController> m_controller;
    float m_speed = 1.0f;
    AnimatorCullingMode m_cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_keepStateOnDisable = false;

    Ref<AnimatorController> m_machine;  // the state machine the run below was made for
    std::vector<LayerRun> m_layers;
    std::vector<Parameter> m_parameters;
    std::vector<EventSpan> m_spans;
    AnimationPose m_pose;
    bool m_listed = false;
};

}  // namespace Orrin
