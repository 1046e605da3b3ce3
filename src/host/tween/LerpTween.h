#pragma once
// A value tween that moves straight from its start to its end: numbers, vectors, colours and
// rectangles.
#include "host/tween/TweenValueMath.h"
#include "host/tween/ValueTween.h"

namespace Orrin {

template <class T>
class LerpTween final : public ValueTween<T> {
protected:
    void Startup() override {
        if (m_fromApplied) {
            return;
        }
        this->m_start = this->Read();
        if (this->relative()) {
            this->m_end = TweenMath::Sum(this->m_start, this->m_end);
        }
        this->m_change = TweenMath::Difference(this->m_end, this->m_start);
    }

    void Render(float eased, std::int64_t loop, bool, bool) override {
        // Each loop of an incremental tween starts where the last one ended.
        float k =
            eased + (this->loopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f);
        if (this->snapping()) [[unlikely]] {
            RenderSnapped(k);
            return;
        }
        this->Write(TweenMath::Along(this->m_start, this->m_change, k));
    }

    bool ApplyFrom(bool relative) override {
        T current = this->Read();
        T from = relative ? TweenMath::Sum(current, this->m_end) : this->m_end;
        this->m_start = from;
        this->m_end = current;
        this->m_change = TweenMath::Difference(current, from);
        m_fromApplied = true;
        this->Write(this->snapping() ? TweenMath::Snap(from) : from);
        return true;
    }

    float SpeedDistance() const override { return TweenMath::Length(this->m_change); }
    void ResetKind() override { m_fromApplied = false; }

private:
    // Apart, so that the common path keeps its arithmetic in vector registers.
    [[gnu::noinline]] void RenderSnapped(float k) {
        this->Write(TweenMath::Snap(TweenMath::Along(this->m_start, this->m_change, k)));
    }

    bool m_fromApplied = false;
};

}  // namespace Orrin
