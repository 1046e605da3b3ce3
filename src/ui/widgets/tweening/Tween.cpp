/*
 * Binds pooled script handles to engine tweens and recycles them when those tweens die. Get takes
 * a free handle or adopts a new one, and Init binds it and installs the kill hook. When the tween
 * is killed, the hook runs Killed, which empties the handle, runs the script's kill callback and
 * puts the handle back on the stack for its type. The setters in between pass their setting
 * straight to the bound tween.
 */
#include "ui/widgets/tweening/Tween.h"

#include "base/Services.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Dorva::Tweening {

namespace {

/// Every handle ever made, and a stack of free ones per exact handle type.
struct TweenPool {
    // Entries are added here and not removed, so the raw pointers in the stacks stay valid as long
    // as the pool does.
    std::vector<std::unique_ptr<Tween>> handles;
    // A handle is absent from its stack from the moment Take pops it until Killed pushes it back.
    std::unordered_map<std::type_index, std::vector<Tween*>> m_TweenPool;
};

}  // namespace

Tween::Tween() {
    // A handle that its tween's engine outlives must not be reached through a dead pointer.
    m_killHook = Orrin::Action([self = Orrin::Ref<Tween>(this)] {
        if (Tween* handle = self.TryGet()) {
            handle->Killed();
        }
    });
}

Tween::~Tween() = default;

// Hands out the handle freed last. Indexing the map makes an empty stack for a type seen for the
// first time, and null tells Get to make a new handle.
Tween* Tween::Take(std::type_index type) {
    auto& pool = Orrin::Services::Get<TweenPool>();
    std::vector<Tween*>& stack = pool.m_TweenPool[type];
    if (stack.empty()) {
        return nullptr;
    }
    Tween* handle = stack.back();
    stack.pop_back();
    return handle;
}

// Must run before Init: with an empty engine handle Init calls Killed at once, which files the
// handle under m_type. The type has to be the one Get passes to Take, because Get casts what it
// takes to T without a check.
void Tween::Adopt(Tween* handle, std::type_index type) {
    handle->m_type = type;
    Orrin::Services::Get<TweenPool>().handles.emplace_back(handle);
}

void Tween::Init(const Orrin::TweenHandle& libraryTween) {
    m_LibraryTween = libraryTween;
    m_OnKill = {};
    if (!m_LibraryTween) {
        // Nothing to serve: the handle is free at once.
        Killed();
        return;
    }
    // The hook is what the engine is given for a kill, so OnKill stores the script's callback in
    // m_OnKill and leaves this registration alone.
    m_LibraryTween.OnKill(m_killHook);
}

void Tween::Killed() {
    // Taken out first, so that a kill callback that makes tweens cannot be handed this handle
    // while it still runs.
    Orrin::Action onKill = std::move(m_OnKill);
    m_OnKill = {};
    // Emptied before the callback runs, so isBound is already false inside it and an OnKill call
    // made there on this handle is dropped.
    m_LibraryTween = {};
    if (onKill) {
        onKill();
    }
    // When no pool is found the handle is put on no stack, and nothing else is left to do.
    if (auto* pool = Orrin::Services::Find<TweenPool>()) {
        pool->m_TweenPool[m_type].push_back(this);
    }
}

Tween* Tween::OnComplete(Orrin::Action callback) {
    m_LibraryTween.OnComplete(std::move(callback));
    return this;
}

Tween* Tween::OnPause(Orrin::Action callback) {
    m_LibraryTween.OnPause(std::move(callback));
    return this;
}

Tween* Tween::OnPlay(Orrin::Action callback) {
    m_LibraryTween.OnPlay(std::move(callback));
    return this;
}

Tween* Tween::OnRewind(Orrin::Action callback) {
    m_LibraryTween.OnRewind(std::move(callback));
    return this;
}

Tween* Tween::OnStart(Orrin::Action callback) {
    m_LibraryTween.OnStart(std::move(callback));
    return this;
}

Tween* Tween::OnStepComplete(Orrin::Action callback) {
    m_LibraryTween.OnStepComplete(std::move(callback));
    return this;
}

Tween* Tween::OnUpdate(Orrin::Action callback) {
    m_LibraryTween.OnUpdate(std::move(callback));
    return this;
}

Tween* Tween::OnWaypointChange(Orrin::WaypointAction callback) {
    m_LibraryTween.OnWaypointChange(std::move(callback));
    return this;
}

// A later call replaces the earlier callback, so at most one runs when the tween dies.
Tween* Tween::OnKill(Orrin::Action callback) {
    if (m_LibraryTween) {
        m_OnKill = std::move(callback);
    }
    return this;
}

Tween* Tween::SetAutoKill(bool autoKillOnCompletion) {
    m_LibraryTween.SetAutoKill(autoKillOnCompletion);
    return this;
}

Tween* Tween::SetDelay(float delay) {
    m_LibraryTween.SetDelay(delay);
    return this;
}

Tween* Tween::SetEase(Ease ease) {
    m_LibraryTween.SetEase(ease);
    return this;
}

Tween* Tween::SetEase(Ease ease, float overshoot) {
    m_LibraryTween.SetEase(ease, overshoot);
    return this;
}

Tween* Tween::SetEase(Ease ease, float amplitude, float period) {
    m_LibraryTween.SetEase(ease, amplitude, period);
    return this;
}

Tween* Tween::SetId(const Orrin::Value& id) {
    m_LibraryTween.SetId(id);
    return this;
}

Tween* Tween::SetLoops(int loops) {
    m_LibraryTween.SetLoops(loops);
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType loopType) {
    m_LibraryTween.SetLoops(loops, loopType);
    return this;
}

Tween* Tween::SetRecyclable(bool recyclable) {
    m_LibraryTween.SetRecyclable(recyclable);
    return this;
}

Tween* Tween::SetRelative(bool isRelative) {
    m_LibraryTween.SetRelative(isRelative);
    return this;
}

Tween* Tween::SetSpeedBased(bool isSpeedBased) {
    m_LibraryTween.SetSpeedBased(isSpeedBased);
    return this;
}

Tween* Tween::SetTarget(const Orrin::Value& target) {
    m_LibraryTween.SetTarget(target);
    return this;
}

Tween* Tween::SetUpdate(bool isIndependentUpdate) {
    m_LibraryTween.SetUpdate(isIndependentUpdate);
    return this;
}

// The independent flag goes to the engine as false, so a caller that wants an update type together
// with real time must use the overload with two arguments.
Tween* Tween::SetUpdate(UpdateType updateType) {
    m_LibraryTween.SetUpdate(updateType, false);
    return this;
}

Tween* Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) {
    m_LibraryTween.SetUpdate(updateType, isIndependentUpdate);
    return this;
}

Tween* Tween::SetTimeScale(float timeScale) {
    m_LibraryTween.SetTimeScale(timeScale);
    return this;
}

}  // namespace Dorva::Tweening
