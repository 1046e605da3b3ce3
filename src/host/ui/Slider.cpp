/*
 * Places a fill and a handle by turning the value's position in its range into anchors, and turns
 * presses, drags and move events back into a value. Pointer input becomes a fraction of the area's
 * length, is flipped for reversed directions and is then mapped onto the range. Set clamps and
 * rounds the result, redraws, and notifies last. The grip offset taken in OnPointerDown is used by
 * the drags that follow it.
 */
#include "host/ui/Slider.h"

#include "base/math/Mathf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Slider, "Orrin.UI.Slider")

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("fillRect", &Slider::m_fillRect)
        .Add("handleRect", &Slider::m_handleRect)
        .Add("direction", &Slider::m_direction)
        .Add("minValue", &Slider::m_min)
        .Add("maxValue", &Slider::m_max)
        .Add("wholeNumbers", &Slider::m_wholeNumbers)
        .Add("value", &Slider::m_value);
}

RectTransform* Slider::fillRect() const {
    return m_fillRect.TryGet();
}

void Slider::setFillRect(RectTransform* rect) {
    m_fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const {
    return m_handleRect.TryGet();
}

void Slider::setHandleRect(RectTransform* rect) {
    m_handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::setDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::setMinValue(float value) {
    m_min = value;
    Set(m_value, true);
    // Needed even when the value stays the same, since Set then returns early. Value 5 moves from
    // the middle to a quarter of the way when the range grows from 0-10 to 0-20.
    UpdateVisuals();
}

void Slider::setMaxValue(float value) {
    m_max = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The bounds may be given in either order, but std::clamp requires the lower one first. With a
    // minimum of 10 and a maximum of 0, an input of 12 becomes 10.
    float lo = std::min(m_min, m_max);
    float hi = std::max(m_min, m_max);
    float v = std::clamp(value, lo, hi);
    return m_wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return m_wholeNumbers ? std::round(m_value) : m_value;
}

float Slider::normalizedValue() const {
    // A range of no length has no meaningful fraction, so the slider shows its start.
    if (Mathf::Approximately(m_min, m_max)) {
        return 0;
    }
    return Mathf::InverseLerp(m_min, m_max, value());
}

void Slider::setNormalizedValue(float value) {
    setValue(Mathf::Lerp(m_min, m_max, value));
}

void Slider::Set(float input, bool notify) {
    float v = ClampValue(input);
    // Compared after clamping, so pushing further at the end of the range sends no repeated event.
    if (v == m_value) {
        return;
    }
    m_value = v;
    // The stored value and the visuals are both up to date before listeners run.
    UpdateVisuals();
    if (notify) {
        m_onValueChanged.Invoke(v);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value from outside the range back into it without telling listeners. The redraw
    // below is still needed, because Set skips it when nothing changed.
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        UpdateVisuals();
    }
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = m_fillRect.TryGet()) {
        Vector2 lo{0, 0};
        Vector2 hi{1, 1};
        // The fill grows from the starting end. At 0.3 it spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (reversed()) {
            lo[a] = 1 - n;
        } else {
            hi[a] = n;
        }
        fill->setAnchorMin(lo);
        fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = m_handleRect.TryGet()) {
        Vector2 lo{0, 0};
        Vector2 hi{1, 1};
        // Both anchors meet at one point on the sliding axis, so the handle moves without being
        // stretched along it.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->setAnchorMin(lo);
        handle->setAnchorMax(hi);
    }
}

void Slider::UpdateDrag(PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // The handle's parent is the reference area, and the fill's parent serves only when there is
    // no handle. If the chosen parent is not a RectTransform, the input is ignored.
    if (RectTransform* handle = m_handleRect.TryGet()) {
        area = dynamic_cast<RectTransform*>(handle->parent());
    } else if (RectTransform* fill = m_fillRect.TryGet()) {
        area = dynamic_cast<RectTransform*>(fill->parent());
    }
    if (!area) {
        return;
    }
    Rect r = area->rect();
    int a = axis();
    // Avoids dividing by zero below when the area has no length.
    if (r.size()[a] <= 0) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *area, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    // For an area 200 long starting at -100, a pointer at 0 that grips the handle 5 past its
    // centre gives 0 + 100 - 5 = 95, a fraction of 0.475.
    local = local - r.min() - m_offset;
    float n = std::clamp(local[a] / r.size()[a], 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != InputButton::Left) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // Cleared at each accepted press, so a press beside the handle centres it on the pointer and
    // does not reuse an old grip.
    m_offset = {0, 0};
    RectTransform* handle = m_handleRect.TryGet();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(
                      *handle, eventData.position, eventData.enterEventCamera())) {
        // Pressing the handle keeps the point of it that was pressed under the pointer.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, eventData.position, eventData.pressEventCamera(), local)) {
            m_offset = local - handle->rect().center();
        }
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != InputButton::Left) {
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag begin with the first movement, so small adjustments are not swallowed.
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // One unit for whole numbers, otherwise a tenth of the range: 0.5 for a range of 0 to 5.
    float step = m_wholeNumbers ? 1.0f : (m_max - m_min) * 0.1f;
    bool horizontal = axis() == 0;
    int sign = 0;
    if (horizontal && eventData.moveDir == MoveDirection::Left)
        sign = -1;
    if (horizontal && eventData.moveDir == MoveDirection::Right)
        sign = 1;
    if (!horizontal && eventData.moveDir == MoveDirection::Down)
        sign = -1;
    if (!horizontal && eventData.moveDir == MoveDirection::Up)
        sign = 1;
    // Moves across the slider's axis change no value and go on to normal navigation.
    if (sign == 0) {
        Selectable::OnMove(eventData);
        return;
    }
    // The sign flips for reversed directions so that the handle still moves the way that was
    // pressed.
    setValue(value() + (reversed() ? -sign : sign) * step);
    // Marked as used even at the end of the range, where the value no longer changes.
    eventData.Use();
}

}  // namespace Orrin
