#pragma once
// The scripts' handle to one tween of the host's tween engine. Each setting is one call into
// the engine and returns the handle, so that settings chain:
//
//     DorvaTween.Move(t, 1, 2, 3, 0.5):SetEase(Ease.Linear):SetLoops(2):OnComplete(done)
//
// Handles are pooled by their exact type: the facade takes one when it makes a tween, and the
// handle goes back to its pool, emptied, the moment the engine kills that tween. A script that
// keeps a handle after its tween ended therefore reaches nothing while the handle is free, and
// whatever tween the handle serves next once it is handed out again: drop a handle when its
// tween ends. Every operation on a free handle does nothing. Main thread only.
//
// The pool owns every handle and lives in the running host's state; handles die with it.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Value.h"
#include "host/tween/TweenHandle.h"
#include "ui/widgets/tweening/TweeningEnums.h"

#include <typeindex>

namespace Dorva::Tweening {

class Tween : public Orrin::Mortal {
public:
    ~Tween() override;
    std::string_view TypeName() const override { return "Dorva.Tweening.Tween"; }

    /// A handle of type T from its pool (a new one when the pool is empty), bound to
    /// `libraryTween`. An empty engine handle gives a free handle.
    template <class T>
    static T* Get(const Orrin::TweenHandle& libraryTween) {
        T* handle = static_cast<T*>(Take(typeid(T)));
        if (handle == nullptr) {
            handle = new T;
            Adopt(handle, typeid(T));
        }
        handle->Init(libraryTween);
        return handle;
    }

    /// The engine's tween this handle serves; empty while the handle is free.
    const Orrin::TweenHandle& libraryTween() const { return m_LibraryTween; }
    bool isBound() const { return static_cast<bool>(m_LibraryTween); }

    Tween* OnComplete(Orrin::Action callback);
    Tween* OnPause(Orrin::Action callback);
    Tween* OnPlay(Orrin::Action callback);
    Tween* OnRewind(Orrin::Action callback);
    Tween* OnStart(Orrin::Action callback);
    Tween* OnStepComplete(Orrin::Action callback);
    Tween* OnUpdate(Orrin::Action callback);
    Tween* OnWaypointChange(Orrin::WaypointAction callback);
    /// Kept by the handle, not the engine: it runs once, when the tween dies, before the handle
    /// goes back to its pool. A free handle drops it.
    Tween* OnKill(Orrin::Action callback);

    Tween* SetAutoKill(bool autoKillOnCompletion = true);
    Tween* SetDelay(float delay);
    Tween* SetEase(Ease ease);
    Tween* SetEase(Ease ease, float overshoot);
    Tween* SetEase(Ease ease, float amplitude, float period);
    /// Control operations find the tween by this id; ids compare as script values.
    Tween* SetId(const Orrin::Value& id);
    Tween* SetLoops(int loops);
    Tween* SetLoops(int loops, LoopType loopType);
    Tween* SetRecyclable(bool recyclable = true);
    Tween* SetRelative(bool isRelative = true);
    Tween* SetSpeedBased(bool isSpeedBased = true);
    Tween* SetTarget(const Orrin::Value& target);
    Tween* SetUpdate(bool isIndependentUpdate);
    Tween* SetUpdate(UpdateType updateType);
    Tween* SetUpdate(UpdateType updateType, bool isIndependentUpdate);
    Tween* SetTimeScale(float timeScale);

protected:
    Tween();

private:
    static Tween* Take(std::type_index type);
    static void Adopt(Tween* handle, std::type_index type);
    void Init(const Orrin::TweenHandle& libraryTween);
    void Killed();

    Orrin::TweenHandle m_LibraryTween;
    Orrin::Action m_OnKill;
    // Made once per handle and installed on every tween it serves, so that binding a tween
    // allocates nothing.
    Orrin::Action m_killHook;
    std::type_index m_type = std::type_index(typeid(void));
};

}  // namespace Dorva::Tweening
