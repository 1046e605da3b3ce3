#pragma once
// The callback types of tweens: value getters and setters, and the hooks a tween raises.
#include "base/Callback.h"

#include <string>

namespace Orrin {

/// Reads the current value of what a tween drives.
template <class T>
struct TweenGetter : Callback<TweenGetter<T>, T()> {
    using Callback<TweenGetter<T>, T()>::Callback;
};

/// Writes the value a tween computed.
template <class T>
struct TweenSetter : Callback<TweenSetter<T>, void(T)> {
    using Callback<TweenSetter<T>, void(T)>::Callback;
};

/// Receives the index of the path point a path tween just reached.
struct WaypointAction : Callback<WaypointAction, void(int)> {
    using Callback::Callback;
};

/// The hooks of one tween; one of each kind, so setting one replaces the last.
struct TweenCallbacks {
    Action onStart;         // the first time it plays, after its delay
    Action onPlay;          // each time it starts or resumes playing, after its delay
    Action onPause;         // when it is paused
    Action onRewind;        // when it is rewound, or plays backwards to its start
    Action onUpdate;        // after each step that moved it
    Action onStepComplete;  // at the end of a loop
    Action onComplete;      // when it reaches its end
    Action onKill;          // once, when it dies
    WaypointAction onWaypointChange;

    void Clear() { *this = TweenCallbacks(); }
};

}  // namespace Orrin
