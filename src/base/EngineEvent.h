#pragma once
// An event object that a component exposes by name (a toggle's value change, a slider's value):
// listeners are added to it, removed from it and raised through it, rather than assigned as a
// callback field. It is a `Mortal` so that handles to it die with the component that owns it.
//
// Listeners run in the order they were added, over the list as it was when the raise began;
// adding one twice lists it twice, and removing takes out the last occurrence.
#include "base/Callback.h"
#include "base/Handle.h"

#include <cstddef>
#include <utility>

namespace Orrin {

/// The listener of an event with arguments A...: one callback type per argument list.
template <class... A>
struct EventListener : Callback<EventListener<A...>, void(A...)> {
    using Callback<EventListener<A...>, void(A...)>::Callback;
};

/// What every engine event answers, whatever its arguments.
class EngineEventBase : public Mortal {
public:
    virtual int GetListenerCount() const = 0;
    virtual void RemoveAllListeners() = 0;
};

template <class... A>
class EngineEvent : public EngineEventBase {
public:
    using Listener = EventListener<A...>;

    EngineEvent() = default;

    void AddListener(const Listener& listener) { m_listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { m_listeners.Remove(listener); }
    void RemoveAllListeners() override { m_listeners.Clear(); }
    int GetListenerCount() const override { return static_cast<int>(m_listeners.Count()); }
    /// A listener that throws ends this raise; the exception reaches the caller.
    void Invoke(A... args) const { m_listeners.Raise(args...); }

private:
    Event<Listener> m_listeners;
};

}  // namespace Orrin
