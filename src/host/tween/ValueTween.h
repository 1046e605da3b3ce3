#pragma once
// Base of the tweens that drive one value through a getter and a setter.
#include "host/tween/Tween.h"
#include "host/tween/TweenCallbacks.h"

#include <cmath>
#include <utility>

namespace Orrin {

template <class T>
class ValueTween : public Tween {
public:
    /// `duration` is in seconds (a speed once `SetSpeedBased` is on); a negative or NaN one
    /// counts as 0.
    void Init(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration) {
        m_getter = std::move(getter);
        m_setter = std::move(setter);
        m_end = std::move(end);
        this->SetDuration(duration > 0.0f && std::isfinite(duration) ? duration : 0.0f);
    }

protected:
    /// The current value; the value type's zero when the tween has no getter.
    T Read() const { return m_getter ? m_getter() : T{}; }
    void Write(T value) {
        // Straight to the body: the registry keeps this tween, and so its setter, alive
        // until the call that runs this returns.
        if (const auto& body = m_setter.body()) {
            body->Invoke(value);
        }
    }
    void ResetValues() override {
        m_getter = {};
        m_setter = {};
        m_start = m_end = m_change = T{};
        ResetKind();
    }
    virtual void ResetKind() {}

    // Read on every step. The setter comes last: the half of it that a call reads then shares
    // a cache line with the values.
    T m_start{};
    T m_change{};
    TweenSetter<T> m_setter;
    TweenGetter<T> m_getter;
    T m_end{};
};

}  // namespace Orrin
