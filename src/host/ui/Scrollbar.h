#pragma once
// A handle that slides in its area: `value` 0 to 1 places it, `size` 0 to 1 is its share of the
// area, and `numberOfSteps` above 1 makes the value snap. Dragging the handle or pressing the
// area beside it (a page at a time) changes the value.
#include "host/ui/Selectable.h"
#include "host/ui/UIEvents.h"

namespace Orrin {

template <class T>
class Fields;

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ORRIN_OBJECT(Scrollbar, Selectable)
public:
    static void Describe(Fields<Scrollbar>& fields);
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    class ScrollEvent : public EngineEvent<float> {};

    Scrollbar() = default;

    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* rect);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    float value() const;
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return m_size; }
    void setSize(float size);
    int numberOfSteps() const { return m_steps; }
    void setNumberOfSteps(int steps);
    ScrollEvent& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    int axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0
                                                                                              : 1;
    }
    bool reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    RectTransform* area() const;

    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0;
    float m_size = 0.2f;
    int m_steps = 0;
    Vector2 m_offset;
    bool m_onHandle = false;
    ScrollEvent m_onValueChanged;
};

}  // namespace Orrin
