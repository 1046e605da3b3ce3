#pragma once
// The joystick's ring: a scroll rect whose content is the knob. Drags move the knob, kept
// inside a circle of half the ring's width; let go, the knob springs back to the centre.
#include "host/ui/ScrollRect.h"

namespace Dorva {

class ScrollCircle : public Orrin::ScrollRect {
    ORRIN_OBJECT(ScrollCircle, Orrin::ScrollRect)
public:
    ScrollCircle() = default;
    static void Describe(Orrin::Fields<ScrollCircle>& fields);

    static constexpr float m_minOffset = 0.01f;
    /// Spring-back rate of the knob, per second.
    float m_thumbResetSpeed = 90;

    /// Knob to the centre at once; not dragging.
    void Reset();
    float GetRadius() const { return mRadius; }
    bool isDrag() const { return m_isDrag; }

    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float mRadius = 0;
    bool m_isDrag = false;
};

}  // namespace Dorva
