#pragma once
// The handle of a sequence: tweens, callbacks and pauses on one timeline. A tween handed to a
// sequence belongs to it from then on; its handle stays bound until the sequence kills it.
// Members can be added until the sequence first moves.
#include "ui/widgets/tweening/Tween.h"

namespace Dorva::Tweening {

class Sequence final : public Tween {
public:
    Sequence() = default;
    std::string_view TypeName() const override { return "Dorva.Tweening.Sequence"; }

    Sequence* Append(Tween* t);
    Sequence* AppendCallback(Orrin::Action callback);
    Sequence* AppendInterval(float interval);
    Sequence* Insert(float atPosition, Tween* t);
    Sequence* InsertCallback(float atPosition, Orrin::Action callback);
    /// In parallel with the element added last.
    Sequence* Join(Tween* t);
    /// At the start, moving everything else later.
    Sequence* Prepend(Tween* t);
    Sequence* PrependCallback(Orrin::Action callback);
    Sequence* PrependInterval(float interval);
};

}  // namespace Dorva::Tweening
