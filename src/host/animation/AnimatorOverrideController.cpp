/*
 * Resolves which clip plays in place of an original one, over a base controller that may itself be
 * an override. The state machine is found by walking down the chain of bases, and the list of
 * originals is gathered from its states afresh on each call, so nothing here caches it. Lookups by
 * name go through that list and then through ClipFor, which tries this object's own overrides
 * before it asks the base.
 */
#include "host/animation/AnimatorOverrideController.h"

#include "host/animation/AnimationClip.h"
#include "host/animation/AnimatorController.h"
#include "host/object/Fields.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(AnimatorOverrideController, "Orrin.AnimatorOverrideController")

AnimatorOverrideController::AnimatorOverrideController(Shared<RuntimeAnimatorController> controller)
    : m_base(std::move(controller)) {}

void AnimatorOverrideController::setRuntimeAnimatorController(
    Shared<RuntimeAnimatorController> controller) {
    // The base has to be replaced first, because Originals walks from it. Without a base the list
    // is empty and every override is dropped, as are those whose original clip no longer resolves.
    m_base = std::move(controller);
    std::vector<AnimationClip*> originals = Originals();
    std::erase_if(m_overrides, [&](const Override& each) {
        return std::find(originals.begin(), originals.end(), each.original.TryGet()) ==
               originals.end();
    });
}

const AnimatorController* AnimatorOverrideController::stateMachine() const {
    RuntimeAnimatorController* base = m_base.TryGet();
    // An override that wraps itself, directly or through others, has no state machine.
    for (int depth = 0; base != nullptr && depth < 64; ++depth) {
        // Catches a loop that leads back here; a loop further down that never does runs into the
        // depth limit and ends in the null below.
        if (base == this) {
            return nullptr;
        }
        auto* next = dynamic_cast<AnimatorOverrideController*>(base);
        if (next == nullptr) {
            return base->stateMachine();
        }
        base = next->m_base.TryGet();
    }
    return nullptr;
}

AnimationClip* AnimatorOverrideController::ClipFor(AnimationClip* original) const {
    if (original == nullptr) {
        return nullptr;
    }
    for (const Override& each : m_overrides) {
        if (each.original.SameAs(original)) {
            // An override whose clip is gone is passed over, so the search goes on to the base.
            if (AnimationClip* clip = each.clip.TryGet()) {
                return clip;
            }
        }
    }
    RuntimeAnimatorController* base = m_base.TryGet();
    // The walk in stateMachine is bounded but the recursion below is not, so a chain without a
    // state machine must stop here or it could recurse forever.
    if (base == nullptr || base == this || stateMachine() == nullptr) {
        return original;
    }
    // With A over B over a machine, where only B maps walk to run, A finds no entry and returns
    // B's run. Each level looks up the original clip, not a replacement.
    return base->ClipFor(original);
}

std::vector<AnimationClip*> AnimatorOverrideController::Originals() const {
    std::vector<AnimationClip*> originals;
    const AnimatorController* machine = stateMachine();
    if (machine == nullptr) {
        return originals;
    }
    for (const AnimatorControllerLayer& layer : machine->layers) {
        for (const AnimatorState& state : layer.states) {
            AnimationClip* clip = state.motion.TryGet();
            // Keeps each clip once, in the order the states first use it.
            if (clip && std::find(originals.begin(), originals.end(), clip) == originals.end()) {
                originals.push_back(clip);
            }
        }
    }
    return originals;
}

AnimationClip* AnimatorOverrideController::Get(std::string_view originalName) const {
    for (AnimationClip* original : Originals()) {
        if (original->name() == originalName) {
            return ClipFor(original);
        }
    }
    return nullptr;
}

void AnimatorOverrideController::Set(std::string_view originalName, Shared<AnimationClip> clip) {
    for (AnimationClip* original : Originals()) {
        if (original->name() == originalName) {
            // Copied rather than moved, since several distinct originals can share the name and
            // each needs the clip.
            Set(*original, clip);
        }
    }
}

AnimationClip* AnimatorOverrideController::Get(const AnimationClip& original) const {
    return ClipFor(const_cast<AnimationClip*>(&original));
}

void AnimatorOverrideController::Set(const AnimationClip& original, Shared<AnimationClip> clip) {
    // Erasing before adding keeps at most one entry for each original, and also clears entries
    // whose original is gone.
    std::erase_if(m_overrides, [&](const Override& each) {
        return !each.original || each.original.SameAs(&original);
    });
    if (clip && clip.TryGet() != &original) {
        m_overrides.push_back({Ref<AnimationClip>(&original), std::move(clip)});
    }
}

std::vector<std::pair<AnimationClip*, AnimationClip*>> AnimatorOverrideController::GetOverrides()
    const {
    std::vector<std::pair<AnimationClip*, AnimationClip*>> pairs;
    for (AnimationClip* original : Originals()) {
        // Only this object's own overrides are reported; one set on a base override shows as null
        // here, though ClipFor would still find it.
        AnimationClip* clip = nullptr;
        for (const Override& each : m_overrides) {
            if (each.original.SameAs(original)) {
                clip = each.clip.TryGet();
            }
        }
        pairs.emplace_back(original, clip);
    }
    return pairs;
}

void AnimatorOverrideController::ApplyOverrides(
    const std::vector<std::pair<AnimationClip*, AnimationClip*>>& overrides) {
    // Originals that the list does not mention keep their overrides, and a later pair for the same
    // original replaces an earlier one.
    for (const auto& [original, clip] : overrides) {
        if (original != nullptr) {
            Set(*original, Shared<AnimationClip>(clip));
        }
    }
}

int AnimatorOverrideController::overridesCount() const {
    return static_cast<int>(Originals().size());
}

Object* AnimatorOverrideController::Clone() const {
    auto* copy = new AnimatorOverrideController(m_base);
    copy->setName(name());
    copy->m_overrides = m_overrides;
    return copy;
}

}  // namespace Orrin
