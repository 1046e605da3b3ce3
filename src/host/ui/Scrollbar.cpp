/*
 * Converts a value and a size, both from 0 to 1, into anchors for the handle, and converts presses
 * and drags back into a value. Value changes pass through Set, which clamps, redraws and then
 * notifies, but only when the stepped value differs. A press records whether it hit the handle,
 * the start of a drag turns that into a grip offset, and each drag event subtracts the offset, so
 * the handlers depend on that order.
 */
#include "host/ui/Scrollbar.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Scrollbar, "Orrin.UI.Scrollbar")

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Add("handleRect", &Scrollbar::m_handleRect)
        .Add("direction", &Scrollbar::m_direction)
        .Add("value", &Scrollbar::m_value)
        .Add("size", &Scrollbar::m_size)
        .Add("numberOfSteps", &Scrollbar::m_steps);
}

RectTransform* Scrollbar::handleRect() const {
    return m_handleRect.TryGet();
}

void Scrollbar::setHandleRect(RectTransform* rect) {
    m_handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

// Gives null without a handle, or when the handle's parent is not a RectTransform; OnDrag then
// ignores the event.
RectTransform* Scrollbar::area() const {
    RectTransform* handle = m_handleRect.TryGet();
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::setDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

// Snapping happens on reading, and `m_value` keeps the unsnapped number. With 5 steps the spacing
// is 0.25, so a stored 0.6 is 2.4 steps, rounds to 2 and reads as 0.5.
float Scrollbar::value() const {
    if (m_steps > 1) {
        float step = 1.0f / static_cast<float>(m_steps - 1);
        return std::round(m_value / step) * step;
    }
    return m_value;
}

void Scrollbar::setSize(float size) {
    m_size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
    // Counts of 0 and 1 both mean no snapping, since value() divides by the count less one.
    m_steps = std::clamp(steps, 0, 11);
    Set(m_value, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool notify) {
    float before = value();
    m_value = std::clamp(input, 0.0f, 1.0f);
    // Compares what callers can read, not the raw number. With 5 steps, moving from 0.55 to 0.6
    // reads 0.5 both times, so nothing is redrawn or sent.
    if (before == value()) {
        return;
    }
    UpdateVisuals();
    if (notify) {
        m_onValueChanged.Invoke(value());
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        UpdateVisuals();
    }
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_handleRect.TryGet();
    if (!handle) {
        return;
    }
    int a = axis();
    // The handle can travel only over the part it does not cover. Value 0.5 with size 0.2 gives
    // 0.4, so the anchors run from 0.4 to 0.6.
    float movement = std::clamp(value(), 0.0f, 1.0f) * (1 - m_size);
    // The other axis keeps the full 0 to 1 span, so the handle fills the area's thickness.
    Vector2 lo{0, 0};
    Vector2 hi{1, 1};
    if (reversed()) {
        lo[a] = 1 - movement - m_size;
        hi[a] = 1 - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + m_size;
    }
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = m_handleRect.TryGet();
    m_onHandle = handle && RectTransformUtility::RectangleContainsScreenPoint(
                               *handle, eventData.position, eventData.enterEventCamera());
    if (m_onHandle || !handle || !IsInteractable()) {
        return;
    }
    // A press beside the handle moves it a page towards the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handle, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    // The pointer's side is judged in the handle's own space, then flipped for reversed
    // directions. From value 0.5 with size 0.2, a press beyond the handle gives 0.7; a handle of
    // size 0 pages by 0.1.
    float towards = local[axis()] < handle->rect().center()[axis()] ? -1.0f : 1.0f;
    setValue(value() + (reversed() ? -towards : towards) * (m_size > 0 ? m_size : 0.1f));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* handle = m_handleRect.TryGet();
    // Without this reset, a drag begun off the handle would reuse the grip of an earlier one.
    m_offset = {0, 0};
    if (handle && m_onHandle) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, eventData.position, eventData.pressEventCamera(), local)) {
            m_offset = local - handle->rect().center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) {
        return;
    }
    RectTransform* container = area();
    RectTransform* handle = m_handleRect.TryGet();
    if (!container || !handle) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *container, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    // The handle's centre runs from half its length past the area's start to half before
    // its end.
    int a = axis();
    Rect r = container->rect();
    float length = r.size()[a];
    float free = length * (1 - m_size);
    // A handle that fills the area leaves no travel, and the division below would be by zero.
    if (free <= 0) {
        setValue(0);
        return;
    }
    float centre = (local - m_offset)[a];
    // With an area starting at 0, length 200 and size 0.2, the free travel is 160. A centre at 100
    // gives (100 - 20) / 160 = 0.5.
    float v = (centre - (r.min()[a] + length * m_size * 0.5f)) / free;
    setValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace Orrin
