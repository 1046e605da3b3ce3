#pragma once
// The handle of a single-value tween (and of the few tweens the engine builds as sequences of
// its own, such as jumps).
#include "ui/widgets/tweening/Tween.h"

namespace Dorva::Tweening {

class Tweener final : public Tween {
public:
    Tweener() = default;
    std::string_view TypeName() const override { return "Dorva.Tweening.Tweener"; }

    /// Runs from the value the tween was given to the target's current value (plus it when
    /// relative); the value is shown at once. Does nothing once the tween moved, and on a tween
    /// that is no single value (a jump): such a tween has no start to swap.
    Tweener* From(bool isRelative = false);
};

}  // namespace Dorva::Tweening
