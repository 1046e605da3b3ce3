#pragma once
// The legacy animation component: plays clips by name on its object, each through an
// `AnimationState`, with cross-fades between them. The clips are `clip` (the default) and
// `clips`; a state is named after its clip unless added under another name.
//
// `Animation::Install()` makes the host advance every animator and animation once a frame,
// after the routines; the program calls it once.
#include "base/Handle.h"
#include "base/math/WrapMode.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationPose.h"
#include "host/object/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class AnimationClip;
class AnimationState;

/// Numbered as stored files number them. Visibility is not known to the host yet, so every
/// mode animates always.
enum class AnimationCullingType : std::uint8_t { AlwaysAnimate = 0, BasedOnRenderers = 1 };

class Animation : public Behaviour {
    ORRIN_OBJECT(Animation, Behaviour)
public:
    Animation() = default;
    ~Animation() override;
    static void Describe(Fields<Animation>& fields);

    /// Advances animators and animations in the frame's routine phase. Later calls do nothing.
    static void Install();

    AnimationClip* clip() const { return m_clip.TryGet(); }
    void setClip(Shared<AnimationClip> clip);
    /// Plays the default clip when switched on.
    bool playAutomatically() const { return m_playAutomatically; }
    void setPlayAutomatically(bool play) { m_playAutomatically = play; }
    /// Given to the states made after it is set; `Default` keeps each clip's own.
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }
    AnimationCullingType cullingType() const { return m_cullingType; }
    void setCullingType(AnimationCullingType type) { m_cullingType = type; }

    /// True when any state plays.
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the state of that name and stops the others; one already playing goes on from
    /// where it is. False when there is no such state.
    bool Play(std::string_view name);
    /// Fades the state of that name in and the others out over `fadeLength` seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops every state, or one, and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Moves the properties to where the playing states put them now.
    void Sample();

    /// Adds a state for `clip` under `name`, replacing one of that name. Throws `ArgumentNull`
    /// for a missing clip.
    void AddClip(Shared<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const;
    /// The state of that name, or null; the script indexer `animation[name]`.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    const std::vector<AnimationState*>& states() const;

    /// One frame of `deltaTime` seconds: fades, times, the pose and the events passed.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnsureStates() const;
    void Pose(bool advance, float deltaTime);
    void StopState(AnimationState& state);

    Shared<AnimationClip> m_clip;
    std::vector<Shared<AnimationClip>> m_clips;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;
    AnimationCullingType m_cullingType = AnimationCullingType::AlwaysAnimate;

    mutable std::vector<AnimationState*> m_states;  // owned; made from the clips at first use
    mutable bool m_statesMade = false;
    AnimationPose m_pose;
    bool m_listed = false;
};

}  // namespace Orrin
