/*
 * Adds a hop in `y` to a straight path whose start and change `Startup` fixes before `Render` uses
 * them.
 */
#pragma once
// Jumps: the value moves straight to its end while hopping `jumps` times along +Y, each hop a
// parabola `power` high.
#include "host/tween/TweenValueMath.h"
#include "host/tween/ValueTween.h"

#include <cmath>

namespace Orrin {

template <class T>
class JumpTween final : public ValueTween<T> {
public:
    void SetJumps(float power, int jumps) {
        m_power = std::isfinite(power) ? power : 0.0f;
        m_jumps = jumps < 1 ? 1 : jumps;
    }

protected:
    void Startup() override {
        this->m_start = this->Read();
        if (this->relative()) {
            // A relative end is an offset from the start, so it becomes absolute here.
            this->m_end = TweenMath::Sum(this->m_start, this->m_end);
        }
        this->m_change = TweenMath::Difference(this->m_end, this->m_start);
    }

    void Render(float eased, std::int64_t, bool, bool) override {
        T value = TweenMath::Along(this->m_start, this->m_change, eased);
        // With two jumps, `eased` = 0.25 gives `f` = 0.5, the top of the first hop, where 4 * 0.5
        // * 0.5 adds exactly `m_power`.
        float hops = eased * static_cast<float>(m_jumps);
        float f = hops - std::floor(hops);
        // Eases that leave 0 to 1 get no hop there, and neither does NaN.
        if (!(eased > 0.0f && eased < 1.0f)) {
            f = 0.0f;
        }
        value.y += m_power * 4.0f * f * (1.0f - f);
        this->Write(this->snapping() ? TweenMath::Snap(value) : value);
    }

    float SpeedDistance() const override { return TweenMath::Length(this->m_change); }
    void ResetKind() override {
        m_power = 0.0f;
        m_jumps = 1;
    }

private:
    float m_power = 0.0f;
    int m_jumps = 1;
};

}  // namespace Orrin
