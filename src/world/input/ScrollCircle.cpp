/*
 * Lets the base scroll rect move its content freely, then corrects the result. Start measures the
 * radius that OnDrag clamps to, so the radius is 0 until then. The drag callbacks set the flag
 * that keeps Update from pulling the knob away from a held finger.
 */
#include "world/input/ScrollCircle.h"

#include "base/math/Mathf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/World.h"

#include <algorithm>

namespace Dorva {

using Orrin::Vector2;

ORRIN_DEFINE_TYPE(ScrollCircle, "ScrollCircle")

void ScrollCircle::Describe(Orrin::Fields<ScrollCircle>& fields) {
    fields.Add("m_thumbResetSpeed", &ScrollCircle::m_thumbResetSpeed);
}

void ScrollCircle::Awake() {
    ScrollRect::Awake();
    // The knob goes where the finger takes it; the circle, not the ring's edges, bounds it.
    setMovementType(MovementType::Unrestricted);
    setInertia(false);
}

void ScrollCircle::Start() {
    ScrollRect::Start();
    if (auto* ring = dynamic_cast<Orrin::RectTransform*>(&transform())) {
        mRadius = 0.5f * ring->sizeDelta().x;
    }
}

void ScrollCircle::Reset() {
    if (Orrin::RectTransform* knob = content()) {
        knob->setAnchoredPosition({0, 0});
    }
    m_isDrag = false;
}

void ScrollCircle::OnBeginDrag(Orrin::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    m_isDrag = true;
}

void ScrollCircle::OnDrag(Orrin::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    Orrin::RectTransform* knob = content();
    if (!knob) {
        return;
    }
    Vector2 a = knob->anchoredPosition();
    // Only the length is cut, so the direction survives: with radius 100, (120, 160) has length
    // 200 and becomes (60, 80).
    if (a.magnitude() > mRadius) {
        SetContentAnchoredPosition(a.normalized() * mRadius);
    }
}

void ScrollCircle::OnEndDrag(Orrin::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    m_isDrag = false;
}

void ScrollCircle::Update() {
    Orrin::RectTransform* knob = content();
    if (m_isDrag || !knob) {
        return;
    }
    Vector2 a = knob->anchoredPosition();
    if (a.magnitude() > m_minOffset) {
        float dt = static_cast<float>(Orrin::World::Current().times().deltaTime);
        // The cap keeps the step from passing the centre on a long frame. At the default rate of
        // 90, a 1/60 s frame gives 1.5, cut to 1, which centres the knob at once; 1/120 s gives
        // 0.75.
        float t = std::min(1.0f, dt * m_thumbResetSpeed);
        knob->setAnchoredPosition(Vector2::Lerp(a, Vector2{0, 0}, t));
    }
}

}  // namespace Dorva
