/*
 * Holds a number within a range and takes pointer, drag and axis-move events to change it. Both
 * setValue and SetValueWithoutNotify go through the private Set and differ only in the flag that
 * asks for the change event. The direction is stored as one enum, which axis() and reversed()
 * split into an axis index and a flip.
 */
#pragma once
// A value between a minimum and a maximum, set by dragging its handle or pressing its track;
// the fill rect grows to the value and the handle sits at it.
#include "host/ui/Selectable.h"
#include "host/ui/UIEvents.h"

namespace Orrin {

template <class T>
class Fields;

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ORRIN_OBJECT(Slider, Selectable)
public:
    static void Describe(Fields<Slider>& fields);
    // The four values combine two choices, the axis and the way along it. A fifth value would have
    // to be handled in both axis() and reversed(), which would otherwise take it as vertical and
    // not reversed.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    class SliderEvent : public EngineEvent<float> {};

    Slider() = default;

    RectTransform* fillRect() const;
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* rect);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    float minValue() const { return m_min; }
    void setMinValue(float value);
    float maxValue() const { return m_max; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);
    float value() const;
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float value);
    SliderEvent& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData);
    int axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0
                                                                                              : 1;
    }
    // Independent of axis(): RightToLeft gives axis 0 and true, BottomToTop gives axis 1 and
    // false.
    bool reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }

    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    // The defaults agree with each other: a value of 0 is the low end of 0 to 1.
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    Vector2 m_offset;
    SliderEvent m_onValueChanged;
};

}  // namespace Orrin
