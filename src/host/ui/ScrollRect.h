/*
 * Declares a component that receives drag and wheel events, takes part in canvas rebuilds and
 * offers itself to the layout system without asking for any size. Paired settings are stored in
 * arrays indexed 0 for horizontal and 1 for vertical, and the single-axis position setters pass
 * the same index on. Setters written inline only store their value, so a change made through them
 * shows no effect during the call itself. Velocity and the drag flag are shared state that callers
 * can read between events.
 */
#pragma once
// Moves a content rect inside a viewport by drags and the scroll wheel, horizontally,
// vertically or both, with elastic, clamped or free edges, inertia that decays by
// `decelerationRate` each second, and optional scrollbars that follow and drive it. A scrollbar
// may hide while the content fits, and then give its room back to a viewport that stretches
// over the scroll rect.
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/UIBehaviour.h"
#include "host/ui/UIEvents.h"

namespace Orrin {

template <class T>
class Fields;

// Declarations are enough here because this header uses these types only through pointers,
// references and Ref handles. Code that calls their methods needs the full headers.
class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
    ORRIN_OBJECT(ScrollRect, UIBehaviour)
public:
    static void Describe(Fields<ScrollRect>& fields);
    // The explicit numbers keep each name's value when entries are added or reordered.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    // Carries a Vector2, so one notification reports both axes at once.
    class ScrollRectEvent : public EngineEvent<Vector2> {};

    ScrollRect() = default;
    ~ScrollRect() override;

    RectTransform* content() const;
    void setContent(RectTransform* content);
    /// The visible area; the scroll rect's own rectangle unless set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    // Only stores the flag. Content that is already scrolled on this axis is not moved back by the
    // call, and the velocity stays as it was.
    void setHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void setMovementType(MovementType type) { m_movementType = type; }
    float elasticity() const { return m_elasticity; }
    // The value is a time in seconds, 0.1 by default, and is stored without a range check, so
    // callers must pass something sensible.
    void setElasticity(float seconds) { m_elasticity = seconds; }
    bool inertia() const { return m_inertia; }
    void setInertia(bool on) { m_inertia = on; }
    float decelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(float rate) { m_decelerationRate = rate; }
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void setScrollSensitivity(float s) { m_scrollSensitivity = s; }
    Scrollbar* horizontalScrollbar() const;
    void setHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const;
    void setVerticalScrollbar(Scrollbar* bar);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_visibility[0]; }
    void setHorizontalScrollbarVisibility(ScrollbarVisibility v);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_visibility[1]; }
    void setVerticalScrollbarVisibility(ScrollbarVisibility v);
    /// The gap kept between a shown scrollbar and an expanding viewport.
    float horizontalScrollbarSpacing() const { return m_spacing[0]; }
    void setHorizontalScrollbarSpacing(float spacing);
    float verticalScrollbarSpacing() const { return m_spacing[1]; }
    void setVerticalScrollbarSpacing(float spacing);
    Vector2 velocity() const { return m_velocity; }
    // Replaces the whole vector as given; neither axis is dropped here, even when horizontal or
    // vertical scrolling is switched off.
    void setVelocity(Vector2 v) { m_velocity = v; }
    bool dragging() const { return m_dragging; }

    /// 0 to 1 on each axis: (0, 0) the bottom left of the content in view, (1, 1) the top right.
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    // Axis 0 is x and axis 1 is y, the same order as in `m_visibility` and `m_spacing`. Swapping
    // them here would send the value to the wrong axis.
    void setHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Clears the velocity only. The content stays where it is and `m_dragging` is untouched, so a
    // drag in progress is not ended by this.
    void StopMovement() { m_velocity = {0, 0}; }
    // Returns the member itself, so listeners attach to this object's event and the reference must
    // not outlive the scroll rect.
    ScrollRectEvent& onValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Rebuild(CanvasUpdate executing) override;
    Transform* elementTransform() override { return &transform(); }

    // Nothing needs measuring in either pass, because the size getters below return constants.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // No real width or height is negative, so -1 here and in the getters below states no size of
    // its own.
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    // Both setters are empty, so a layout pass places no child through them. They are still
    // virtual, and a subclass may give them work.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;
    // Virtual, so a subclass can adjust or observe the content moves that are made through it.
    virtual void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);

private:
    // An axis-aligned rectangle kept as two corners. Its size is negative on an axis if `min` ever
    // exceeds `max` there, since nothing here orders them. For example, min (-50, -200) and max
    // (150, 0) give a size of (200, 200).
    struct Box {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };

    bool IsActiveScroll() const;
    void UpdateBounds();
    Box ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void EnsureLayoutHasRebuilt();
    void UpdateScrollbars();
    // Takes the bar by reference, so the caller must have resolved its handle and checked it for
    // null first.
    void ApplyVisibility(int axis, Scrollbar& bar);
    void MarkLayoutDirty();
    void UpdatePrevData();
    float NormalizedOn(int axis) const;
    // Returns a reference, so callers have no null case to handle, unlike the pointers returned by
    // content() and viewport().
    RectTransform& viewRect() const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    Ref<Scrollbar> m_horizontalScrollbar;
    Ref<Scrollbar> m_verticalScrollbar;
    // Index 0 is the horizontal bar and 1 the vertical one; the public getters rely on this order,
    // and `m_spacing` follows it too.
    ScrollbarVisibility m_visibility[2] = {ScrollbarVisibility::Permanent,
                                           ScrollbarVisibility::Permanent};
    float m_spacing[2] = {0, 0};
    // One listener for each bar, with the float payload that Scrollbar's change event sends.
    EventListener<float> m_horizontalListener;
    EventListener<float> m_verticalListener;
    ScrollRectEvent m_onValueChanged;

    Vector2 m_pointerStartLocalCursor;
    Vector2 m_contentStartPosition;
    Box m_viewBounds;
    Box m_contentBounds;
    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_prevPosition;
    Box m_prevContentBounds;
    Box m_prevViewBounds;
    bool m_hasRebuiltLayout = false;
    bool m_updatingScrollbars = false;
};

}  // namespace Orrin
