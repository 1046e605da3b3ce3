#pragma once
// Plays another controller's state machine with some of its clips swapped: one state machine
// shared by many characters, each with its own clips. Overrides are keyed by the original clip,
// so every state that uses it plays the replacement, at once, also in animators already
// playing.
#include "base/Handle.h"
#include "host/animation/RuntimeAnimatorController.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {

class AnimatorOverrideController : public RuntimeAnimatorController {
    ORRIN_OBJECT(AnimatorOverrideController, RuntimeAnimatorController)
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(Shared<RuntimeAnimatorController> controller);

    /// The controller overridden: a state machine, or another override.
    RuntimeAnimatorController* runtimeAnimatorController() const { return m_base.TryGet(); }
    /// Keeps the overrides whose original clips the new controller still uses.
    void setRuntimeAnimatorController(Shared<RuntimeAnimatorController> controller);

    const AnimatorController* stateMachine() const override;
    AnimationClip* ClipFor(AnimationClip* original) const override;

    /// The clip that plays for the original clip of that name: its override, or the original;
    /// null when the state machine has no clip of that name.
    AnimationClip* Get(std::string_view originalName) const;
    /// Overrides every original clip of that name (in any state); a null clip, or the original
    /// itself, removes the override. A name the state machine does not use changes nothing.
    void Set(std::string_view originalName, Shared<AnimationClip> clip);
    AnimationClip* Get(const AnimationClip& original) const;
    void Set(const AnimationClip& original, Shared<AnimationClip> clip);

    /// Pairs of (original, override) for each distinct original clip; the override is null
    /// where none is set.
    std::vector<std::pair<AnimationClip*, AnimationClip*>> GetOverrides() const;
    void ApplyOverrides(const std::vector<std::pair<AnimationClip*, AnimationClip*>>& overrides);
    /// The number of distinct original clips.
    int overridesCount() const;

protected:
    Object* Clone() const override;

private:
    struct Override {
        Ref<AnimationClip> original;
        Shared<AnimationClip> clip;
    };
    std::vector<AnimationClip*> Originals() const;

    Shared<RuntimeAnimatorController> m_base;
    std::vector<Override> m_overrides;
};

}  // namespace Orrin
