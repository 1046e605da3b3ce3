/*
 * Moves a content rectangle inside a view by dragging, wheel, inertia, scrollbars or a normalized
 * position. Nearly all of it rests on two cached boxes, view and content, both in the view's local
 * space; UpdateBounds must refresh them before offsets or normalized values are worked out. Input
 * handlers move the content at once, while LateUpdate adds the glide and the pull back to the
 * edge, then compares with the previous state to update the scrollbars and tell listeners. Axis 0
 * is horizontal and axis 1 vertical throughout.
 */
#include "host/ui/ScrollRect.h"

#include "base/math/Mathf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orrin {

ORRIN_DEFINE_TYPE(ScrollRect, "Orrin.UI.ScrollRect")

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::m_content)
        .Add("viewport", &ScrollRect::m_viewport)
        .Add("horizontal", &ScrollRect::m_horizontal)
        .Add("vertical", &ScrollRect::m_vertical)
        .Add("movementType", &ScrollRect::m_movementType)
        .Add("elasticity", &ScrollRect::m_elasticity)
        .Add("inertia", &ScrollRect::m_inertia)
        .Add("decelerationRate", &ScrollRect::m_decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::m_scrollSensitivity);
}

namespace {

// How far the content follows when pulled past its edge: nearly in step at first, then ever less,
// staying below the view's size. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about
// 43. The sign of the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Equal to within a distance of 1e-5, so float noise does not count as movement.
bool Same(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace

ScrollRect::~ScrollRect() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

RectTransform* ScrollRect::content() const {
    return m_content.TryGet();
}

void ScrollRect::setContent(RectTransform* content) {
    m_content = Ref<RectTransform>(content);
}

RectTransform* ScrollRect::viewport() const {
    return m_viewport.TryGet();
}

void ScrollRect::setViewport(RectTransform* viewport) {
    m_viewport = Ref<RectTransform>(viewport);
}

// Without a viewport of its own, the scroll rect's rectangle serves as the view.
RectTransform& ScrollRect::viewRect() const {
    RectTransform* v = m_viewport.TryGet();
    return v ? *v : rectTransform();
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return m_horizontalScrollbar.TryGet();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return m_verticalScrollbar.TryGet();
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    // The listener member is overwritten below, so the old bar has to let go of it first, or it
    // would go on scrolling this content.
    if (Scrollbar* old = m_horizontalScrollbar.TryGet()) {
        old->onValueChanged().RemoveListener(m_horizontalListener);
    }
    m_horizontalScrollbar = Ref<Scrollbar>(bar);
    if (bar) {
        m_horizontalListener = EventListener<float>([this](float v) {
            // UpdateScrollbars writes the bar's value itself; the flag keeps that write from
            // coming back as a request to scroll.
            if (!m_updatingScrollbars) {
                SetNormalizedPosition(v, 0);
            }
        });
        bar->onValueChanged().AddListener(m_horizontalListener);
    }
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = m_verticalScrollbar.TryGet()) {
        old->onValueChanged().RemoveListener(m_verticalListener);
    }
    m_verticalScrollbar = Ref<Scrollbar>(bar);
    if (bar) {
        m_verticalListener = EventListener<float>([this](float v) {
            if (!m_updatingScrollbars) {
                SetNormalizedPosition(v, 1);
            }
        });
        bar->onValueChanged().AddListener(m_verticalListener);
    }
}

void ScrollRect::OnEnable() {
    // Asks for a layout rebuild, whose PostLayout step takes the first measurements.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    // Layout may change while disabled, so the next use must wait for a fresh rebuild.
    m_hasRebuiltLayout = false;
    m_velocity = {0, 0};
    m_dragging = false;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    // Sizes are measured once layout is done. The scrollbars read the fresh bounds, and storing
    // them as previous data keeps LateUpdate from reporting the layout's own change as scrolling.
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars();
        UpdatePrevData();
        m_hasRebuiltLayout = true;
    }
}

bool ScrollRect::IsActiveScroll() const {
    return isActiveAndEnabled() && m_content;
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Forces the canvas update early when positions are needed before the first rebuild, but not
    // from within a layout pass, which would start an update inside itself.
    if (!m_hasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) {
        Canvas::ForceUpdateCanvases();
    }
}

// Measures the content's world corners in the view's local space, so its scale and rotation are
// included in the box. Without content the box is a default one.
ScrollRect::Box ScrollRect::ContentBounds() const {
    RectTransform* c = m_content.TryGet();
    if (!c) {
        return {};
    }
    Box box;
    auto corners = c->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        Vector2 p = RectTransformUtility::WorldToLocalInRectangle(viewRect(), corners[i]);
        box.min = i == 0 ? p : Vector2{std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = i == 0 ? p : Vector2{std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

void ScrollRect::UpdateBounds() {
    Rect v = viewRect().rect();
    m_viewBounds = {v.min(), v.min() + v.size()};
    m_contentBounds = ContentBounds();
    RectTransform* c = m_content.TryGet();
    if (!c) {
        return;
    }
    // A content smaller than the view behaves as if it filled it from its pivot's side.
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = m_viewBounds.size()[a] - m_contentBounds.size()[a];
        // Widens the box to the view's size, sharing out the excess by the pivot. In a view of
        // 0..100, content at 0..40 with pivot 0 gets centre 20 + 30 = 50 and becomes 0..100; with
        // pivot 1 the centre is -10 and the box -60..40, keeping its right edge.
        if (excess > 0) {
            float centre =
                (m_contentBounds.min[a] + m_contentBounds.max[a]) / 2 - excess * (pivot[a] - 0.5f);
            float half = m_viewBounds.size()[a] / 2;
            m_contentBounds.min[a] = centre - half;
            m_contentBounds.max[a] = centre + half;
        }
    }
}

// Returns the correction that brings the content back to the view's edge once it has moved by
// `delta` from the cached bounds; zero when no gap would show. With the view at 0..100 and content
// at 0..300, a delta of 20 on x leaves a gap of 20 on the left and gives -20. An axis that does
// not scroll gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (m_movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = m_contentBounds.min;
    Vector2 max = m_contentBounds.max;
    if (m_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > m_viewBounds.min.x) {
            offset.x = m_viewBounds.min.x - min.x;
        } else if (max.x < m_viewBounds.max.x) {
            offset.x = m_viewBounds.max.x - max.x;
        }
    }
    if (m_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < m_viewBounds.max.y) {
            offset.y = m_viewBounds.max.y - max.y;
        } else if (min.y > m_viewBounds.min.y) {
            offset.y = m_viewBounds.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = m_content.TryGet();
    if (!c) {
        return;
    }
    Vector2 now = c->anchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller worked out.
    if (!m_horizontal) {
        position.x = now.x;
    }
    if (!m_vertical) {
        position.y = now.y;
    }
    if (!Same(position, now)) {
        c->setAnchoredPosition(position);
        // The cached bounds describe the old position, and callers go on to use them in the same
        // update.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        // Pressing the left button stops content that is still gliding.
        m_velocity = {0, 0};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveScroll()) {
        return;
    }
    UpdateBounds();
    // The conversion leaves its output alone when it fails, so the start needs a defined value.
    m_pointerStartLocalCursor = {0, 0};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), m_pointerStartLocalCursor);
    // OnDrag works from this position and the starting cursor instead of adding up steps, so the
    // rubber effect of one event does not feed into the next.
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        m_dragging = false;
    }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != InputButton::Left || !IsActiveScroll()) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocalCursor);
    // The cached bounds belong to the current position, so the offset is asked for the move from
    // there, not from the drag's start.
    Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position = position + offset;
    // The position is at the edge by now; Elastic gives part of the overshoot back. Pulling 100
    // too far in a view of 200 has offset -100, and subtracting about -43 leaves the content 43
    // past the edge.
    if (m_movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0) {
                position[a] = position[a] - RubberDelta(offset[a], m_viewBounds.size()[a]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveScroll()) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Positive y scrolling has to lower the content, to show what lies above.
    delta.y *= -1;
    if (m_vertical && !m_horizontal) {
        // With one scrolling axis the stronger of the two deltas drives it, so a sideways wheel
        // also works on a vertical list: (3, 1) becomes (3, -1) after the flip and then (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    if (eventData.IsScrolling()) {
        m_scrolling = true;
    }
    Vector2 position = m_content->anchoredPosition() + delta * m_scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate brings it back.
    if (m_movementType == MovementType::Clamped) {
        position = position + CalculateOffset(position - m_content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_content.TryGet();
    if (!c) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = static_cast<float>(World::Current().times().unscaledDeltaTime);
    Vector2 offset = CalculateOffset({0, 0});
    // A drag owns the position, so glide and spring wait until it ends. They are also skipped when
    // the content is at rest within its edges.
    if (dt > 0 && !m_dragging && (!Same(offset, {0, 0}) || !Same(m_velocity, {0, 0}))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Past an edge the spring replaces inertia on that axis, starting from the current
            // velocity so that a fast glide slows smoothly. Wheel scrolling since the last update
            // triples the smoothing time, which softens the pull against the wheel.
            if (m_movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = m_velocity[a];
                float smooth = m_scrolling ? m_elasticity * 3 : m_elasticity;
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth,
                                                std::numeric_limits<float>::infinity(), dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                }
                m_velocity[a] = speed;
            } else if (m_inertia) {
                // The rate is the share of speed left after one second, so the glide does not
                // depend on the frame rate. At a rate of 0.25, a speed of 1000 is 500 after half a
                // second. Below 1 unit per second it stops, instead of creeping on.
                m_velocity[a] = m_velocity[a] * std::pow(m_decelerationRate, dt);
                if (std::abs(m_velocity[a]) < 1) {
                    m_velocity[a] = 0;
                }
                position[a] = position[a] + m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            // The glide may have carried the content over the edge, so the correction is worked
            // out again for the new position.
            offset = CalculateOffset(position - c->anchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Tracks the drag's speed for the glide after release. Each update blends in dt * 10 of the
    // latest speed, 20% at 0.02 s, which evens out jerky input. It needs the previous position, so
    // it must come before UpdatePrevData.
    if (m_dragging && m_inertia && dt > 0) {
        Vector2 now = (c->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, now, dt * 10);
    }
    if (!Same(m_viewBounds.min, m_prevViewBounds.min) ||
        !Same(m_viewBounds.max, m_prevViewBounds.max) ||
        !Same(m_contentBounds.min, m_prevContentBounds.min) ||
        !Same(m_contentBounds.max, m_prevContentBounds.max) ||
        !Same(c->anchoredPosition(), m_prevPosition)) {
        UpdateScrollbars();
        m_onValueChanged.Invoke(normalizedPosition());
        // Stored after the listeners have run, so a move made by one of them does not raise
        // another event in the next update.
        UpdatePrevData();
    }
    // The wheel flag holds for a single update.
    m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = m_content.TryGet();
    m_prevPosition = c ? c->anchoredPosition() : Vector2{0, 0};
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
}

void ScrollRect::UpdateScrollbars() {
    m_updatingScrollbars = true;
    // The handle's share of the bar is the visible share of the content: a view of 100 over 400
    // gives 0.25. Empty content fills the whole bar.
    auto sizeOn = [this](int a) {
        float content = m_contentBounds.size()[a];
        return content > 0 ? std::clamp(m_viewBounds.size()[a] / content, 0.0f, 1.0f) : 1.0f;
    };
    if (Scrollbar* bar = m_horizontalScrollbar.TryGet()) {
        bar->setSize(sizeOn(0));
        bar->setValue(NormalizedOn(0));
        ApplyVisibility(0, *bar);
    }
    if (Scrollbar* bar = m_verticalScrollbar.TryGet()) {
        bar->setSize(sizeOn(1));
        bar->setValue(NormalizedOn(1));
        ApplyVisibility(1, *bar);
    }
    m_updatingScrollbars = false;
}

void ScrollRect::ApplyVisibility(int a, Scrollbar& bar) {
    if (m_visibility[a] == ScrollbarVisibility::Permanent) {
        return;
    }
    // The small margin keeps rounding from flipping the bar on and off when content and view are
    // equally large.
    bool needed = m_contentBounds.size()[a] > m_viewBounds.size()[a] + 0.01f;
    if (bar.sceneObject().activeSelf() != needed) {
        bar.sceneObject().SetActive(needed);
    }
    RectTransform* view = m_viewport.TryGet();
    // Only an explicit viewport is resized; the fallback view is the scroll rect itself, whose
    // size is not this code's to change.
    if (m_visibility[a] != ScrollbarVisibility::AutoHideAndExpandViewport || !view) {
        return;
    }
    // A vertical bar takes room across, from the right; a horizontal one from the bottom.
    Rect barRect = bar.rectTransform().rect();
    if (a == 1) {
        // A bar 20 wide with spacing -3 takes 17 from the right. When the bar is hidden the room
        // is 0, and the view gets it back.
        float room = needed ? barRect.width + m_spacing[1] : 0;
        view->setOffsetMax({-room, view->offsetMax().y});
    } else {
        float room = needed ? barRect.height + m_spacing[0] : 0;
        view->setOffsetMin({view->offsetMin().x, room});
    }
}

void ScrollRect::MarkLayoutDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void ScrollRect::setHorizontalScrollbarVisibility(ScrollbarVisibility v) {
    m_visibility[0] = v;
    MarkLayoutDirty();
}

void ScrollRect::setVerticalScrollbarVisibility(ScrollbarVisibility v) {
    m_visibility[1] = v;
    MarkLayoutDirty();
}

void ScrollRect::setHorizontalScrollbarSpacing(float spacing) {
    m_spacing[0] = spacing;
    MarkLayoutDirty();
}

void ScrollRect::setVerticalScrollbarSpacing(float spacing) {
    m_spacing[1] = spacing;
    MarkLayoutDirty();
}

float ScrollRect::NormalizedOn(int a) const {
    float content = m_contentBounds.size()[a];
    float view = m_viewBounds.size()[a];
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (content <= view + 1e-4f) {
        return m_viewBounds.min[a] > m_contentBounds.min[a] ? 1.0f : 0.0f;
    }
    // 0 shows the content's left or bottom end and 1 its right or top. With the view at 0..100 and
    // content at -50..250, this is 50 / 200 = 0.25.
    return (m_viewBounds.min[a] - m_contentBounds.min[a]) / (content - view);
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The getter is const but refreshes the cached bounds, so the answer includes moves made since
    // the last update.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedOn(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedOn(1);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Inverts NormalizedOn: finds where the content's lower edge must lie and shifts the content by
// the difference. With the view at 0..100, content at 0..300 and value 0.5, 200 is hidden, the
// edge belongs at -100, and the content moves by -100. The value is not clamped, and the axis
// moves even if scrolling is switched off for it.
void ScrollRect::SetNormalizedPosition(float value, int a) {
    RectTransform* c = m_content.TryGet();
    if (!c) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = m_contentBounds.size()[a] - m_viewBounds.size()[a];
    float contentMin = m_viewBounds.min[a] - value * hidden;
    Vector3 local = c->localPosition();
    float target = local[a] + contentMin - m_contentBounds.min[a];
    if (std::abs(target - local[a]) > 0.01f) {
        local[a] = target;
        c->setLocalPosition(local);
        // A leftover glide would carry the content away from the position just set.
        m_velocity[a] = 0;
        UpdateBounds();
    }
}

}  // namespace Orrin
