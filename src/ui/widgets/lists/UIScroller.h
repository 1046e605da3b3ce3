#pragma once
// The game's own scroller for one direction: drags and the scroll wheel move `content` inside
// the scroller's own rectangle (the viewport), with elastic or clamped edges, inertia that
// keeps `m_DecelerationRate` of its speed each second, and a spring back into bounds.
//
// It is the base of the game's lists. They override the drag handlers and two hooks: the
// position hook, called after every frame in which the content or the viewport moved, and the
// inertia-end hook, called on the first still frame after a movement (with inertia on). The
// scroller raises `onValueChanged` itself never: the lists do, from their position hooks. A
// scroller inside a cell of another list can be told that list (`SetTableViewParent`), and the
// lists hand drags on to it.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/math/Vector.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/UIBehaviour.h"

#include <array>

namespace Orrin {
template <class T>
class Fields;
class RectTransform;
class SceneObject;
}  // namespace Orrin

namespace Dorva {

class UIScroller : public Orrin::UIBehaviour,
                   public Orrin::IInitializePotentialDragHandler,
                   public Orrin::IBeginDragHandler,
                   public Orrin::IEndDragHandler,
                   public Orrin::IDragHandler,
                   public Orrin::IScrollHandler,
                   public Orrin::ICanvasElement,
                   public Orrin::ILayoutElement,
                   public Orrin::ILayoutGroup {
    ORRIN_OBJECT(UIScroller, Orrin::UIBehaviour)
public:
    static void Describe(Orrin::Fields<UIScroller>& fields);
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class MovementType { Elastic = 0, Clamped = 1 };
    /// Receives the normalised position.
    struct OnValueChanged : Orrin::Callback<OnValueChanged, void(float)> {
        using Callback::Callback;
    };

    UIScroller() = default;
    ~UIScroller() override;

    /// Raised by the lists built on the scroller, never by the scroller itself.
    Orrin::Event<OnValueChanged> onValueChanged;
    Direction m_Direction = Direction::Vertical;
    MovementType m_MovementType = MovementType::Elastic;
    /// Seconds the spring back takes, about.
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    /// The part of the speed left after one second.
    float m_DecelerationRate = 0.135f;
    /// Content units per step of the wheel.
    float m_ScrollSensitivity = 20.0f;

    Orrin::RectTransform* content() const;
    void setContent(Orrin::RectTransform* content);
    /// The viewport: the scroller's own rect transform, once it woke.
    Orrin::RectTransform* viewport() const;
    /// A drag with the primary button is in progress.
    bool dragging() const { return m_dragging; }
    /// The speed on the scroll axis, in units per second.
    float velocity() const;
    void setVelocity(float velocity);
    /// 0 to 1 on the scroll axis; for a vertical scroller 1 is the top.
    virtual float normalizedPosition();
    virtual void setNormalizedPosition(float value);
    /// The list that receives the drags this scroller hands on; null for none.
    void SetTableViewParent(Orrin::SceneObject* parent);
    Orrin::SceneObject* tableViewParent() const;

    void OnInitializePotentialDrag(Orrin::PointerEventData& eventData) override;
    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;
    void OnScroll(Orrin::PointerEventData& eventData) override;

    void Rebuild(Orrin::CanvasUpdate executing) override;
    Orrin::Transform* elementTransform() override { return &transform(); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    /// An extent in the viewport's space.
    struct Box {
        Orrin::Vector2 min;
        Orrin::Vector2 max;
        Orrin::Vector2 size() const { return max - min; }
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;

    /// Moves the content, keeping its cross-axis coordinate.
    virtual void SetContentAnchoredPosition(Orrin::Vector2 position);
    /// The frame's spring, inertia and change test; lists may withhold the movement.
    virtual void AfterFrame(bool applyMovement);
    virtual void OnPositionChanged(float val) {}
    virtual void OnInertiaEnd() {}

    bool IsActiveScroller() const;
    void UpdateBounds();
    /// How far the content must move back into bounds after moving by `delta`.
    Orrin::Vector2 CalculateOffset(Orrin::Vector2 delta) const;
    void EnsureLayoutHasRebuilt();
    float GetNormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    int axis() const { return m_Direction == Direction::Vertical ? 1 : 0; }

    const Box& contentBounds() const { return m_ContentBounds; }
    const Box& viewBounds() const { return m_ViewBounds; }
    Direction m_BeginDragDirection = Direction::Vertical;

private:
    void UpdatePrevData();
    Box ContentBox() const;

    Orrin::Ref<Orrin::RectTransform> m_content;
    Orrin::Ref<Orrin::RectTransform> m_viewport;
    Orrin::Ref<Orrin::SceneObject> m_Parent;
    bool m_isInInertia = false;
    bool m_dragging = false;
    Orrin::Vector2 m_Velocity;
    Orrin::Vector2 m_PointerStartLocalCursor;
    Orrin::Vector2 m_ContentStartPosition;
    Box m_ContentBounds;
    Box m_ViewBounds;
    Orrin::Vector2 m_PrevPosition;
    Box m_PrevContentBounds;
    Box m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    /// The content's world corners while its box is measured.
    mutable std::array<Orrin::Vector3, 4> m_Corners{};
};

}  // namespace Dorva
