#pragma once
// The press animation alone, for any object with an event trigger: the trigger's configured
// entries run first, then the object shrinks to 0.9 of its resting scale on pointer down and
// returns on pointer exit and click (0.1 s each).
#include "base/math/Vector3.h"
#include "host/tween/TweenHandle.h"
#include "host/ui/EventTrigger.h"

namespace Orrin {
template <class T>
class Fields;
}

class UIButtonAnim : public Orrin::EventTrigger {
    ORRIN_OBJECT(UIButtonAnim, Orrin::EventTrigger)
public:
    enum class AnimType { Scale = 1 };

    static void Describe(Orrin::Fields<UIButtonAnim>& fields);

    AnimType anim = AnimType::Scale;
    Orrin::Vector3 mAwakeScale{1, 1, 1};

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerExit(Orrin::PointerEventData& eventData) override;
    void OnPointerClick(Orrin::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TweenScale(float factor);
    Orrin::TweenHandle m_scaleTween;
};
