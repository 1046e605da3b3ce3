/*
 * Moves a content rectangle along one axis inside the scroller's own rectangle and tells derived
 * lists when it has moved. Pointer and wheel handlers shift the content at once; the late
 * per-frame step adds spring and inertia, measures the speed of a running drag, then compares the
 * outcome with a snapshot of the last reported state to choose a hook. Both rely on two cached
 * boxes in the viewport's space, which must be refreshed after a move before offsets or normalised
 * positions are worked out from them. A layout rebuild renews boxes and snapshot together.
 */
#include "ui/widgets/lists/UIScroller.h"

#include "base/math/Mathf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dorva {

using Orrin::Vector2;

ORRIN_DEFINE_TYPE(UIScroller, "Dorva.UIScroller")

void UIScroller::Describe(Orrin::Fields<UIScroller>& fields) {
    fields.Add("m_Direction", &UIScroller::m_Direction)
        .Add("m_MovementType", &UIScroller::m_MovementType)
        .Add("m_Elasticity", &UIScroller::m_Elasticity)
        .Add("m_Inertia", &UIScroller::m_Inertia)
        .Add("m_DecelerationRate", &UIScroller::m_DecelerationRate)
        .Add("m_ScrollSensitivity", &UIScroller::m_ScrollSensitivity)
        .Add("content", &UIScroller::m_content);
}

namespace {

/// How far an over-stretch `o` shows on a view of size `s`: less the further it goes.
float RubberDelta(float o, float s) {
    // The negated test also catches a not-a-number size, and a view of no size would divide by
    // zero below.
    if (!(s > 0.0f)) {
        return 0.0f;
    }
    // The result keeps the sign of `o` and approaches `s` without reaching it: a stretch of 100 on
    // a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::abs(o) * 0.55f / s + 1.0f)) * s * (o < 0.0f ? -1.0f : 1.0f);
}

bool Same(Vector2 a, Vector2 b) {
    // The squared length is compared, so points less than 0.00001 units apart count as equal.
    return (a - b).sqrMagnitude() < 1e-10f;
}

bool IsPrimary(const Orrin::PointerEventData& e) {
    return e.button == Orrin::InputButton::Left;
}

}  // namespace

UIScroller::~UIScroller() {
    Orrin::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

void UIScroller::setContent(Orrin::RectTransform* content) {
    m_content = Orrin::Ref<Orrin::RectTransform>(content);
}

float UIScroller::velocity() const {
    return m_Velocity[axis()];
}

void UIScroller::setVelocity(float velocity) {
    // A speed that is not finite would carry over into the content's position in the next frame
    // step.
    m_Velocity[axis()] = std::isfinite(velocity) ? velocity : 0.0f;
}

float UIScroller::normalizedPosition() {
    return GetNormalizedPosition(axis());
}

void UIScroller::setNormalizedPosition(float value) {
    SetNormalizedPosition(value, axis());
}

void UIScroller::SetTableViewParent(Orrin::SceneObject* parent) {
    m_Parent = Orrin::Ref<Orrin::SceneObject>(parent);
}

// ---- Life ----------------------------------------------------------------------------------

void UIScroller::Awake() {
    m_viewport = Orrin::Ref<Orrin::RectTransform>(&rectTransform());
}

void UIScroller::OnEnable() {
    Orrin::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

void UIScroller::OnDisable() {
    Orrin::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    // Makes the next use after enabling wait for a fresh layout instead of trusting bounds from
    // before.
    m_HasRebuiltLayout = false;
    m_Velocity = {0, 0};
    Orrin::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void UIScroller::OnRectTransformDimensionsChange() {
    if (IsActive()) {
        Orrin::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void UIScroller::Rebuild(Orrin::CanvasUpdate executing) {
    // Sizes are final only after layout. Taking the snapshot here as well means the next frame
    // step compares against the laid-out state and does not report the layout's own shift as
    // scrolling.
    if (executing == Orrin::CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

bool UIScroller::IsActiveScroller() const {
    return IsActive() && m_content;
}

void UIScroller::EnsureLayoutHasRebuilt() {
    // Forcing an update from within a layout rebuild would re-enter it, so callers then go on with
    // the bounds as they are.
    if (!m_HasRebuiltLayout && !Orrin::CanvasUpdateRegistry::IsRebuildingLayout()) {
        Orrin::Canvas::ForceUpdateCanvases();
    }
}

// ---- Bounds --------------------------------------------------------------------------------

UIScroller::Box UIScroller::ContentBox() const {
    Orrin::RectTransform* c = m_content.TryGet();
    Orrin::RectTransform* view = m_viewport.TryGet();
    if (c == nullptr || view == nullptr) {
        return {};
    }
    m_Corners = c->GetWorldCorners();
    Box box;
    // The first corner seeds the box, since starting from zero would wrongly include the view's
    // origin. All four corners count because the content may be rotated or scaled relative to the
    // view.
    for (int i = 0; i < 4; ++i) {
        Vector2 p = Orrin::RectTransformUtility::WorldToLocalInRectangle(*view, m_Corners[i]);
        box.min = i == 0 ? p : Vector2{std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = i == 0 ? p : Vector2{std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

void UIScroller::UpdateBounds() {
    Orrin::RectTransform& view = m_viewport ? *m_viewport : rectTransform();
    Orrin::Rect r = view.rect();
    m_ViewBounds = {r.min(), r.min() + r.size()};
    m_ContentBounds = ContentBox();
    Orrin::RectTransform* c = m_content.TryGet();
    if (c == nullptr) {
        return;
    }
    // A content shorter than the view behaves as if it filled the view from its pivot's side.
    Vector2 pivot = c->pivot();
    // For a view from 0 to 100 and content from 40 to 100 with its pivot at the top (1), the
    // excess is 40 and the centre moves from 70 to 50, so the box becomes 0 to 100. No offset
    // results, and the short content rests at the top.
    for (int a = 0; a < 2; ++a) {
        float excess = m_ViewBounds.size()[a] - m_ContentBounds.size()[a];
        if (excess > 0) {
            float centre =
                (m_ContentBounds.min[a] + m_ContentBounds.max[a]) / 2 - excess * (pivot[a] - 0.5f);
            float half = m_ViewBounds.size()[a] / 2;
            m_ContentBounds.min[a] = centre - half;
            m_ContentBounds.max[a] = centre + half;
        }
    }
}

// Works on the scroll axis only, so the other axis never springs. With a view from 0 to 100 and
// content from -200 to 80, the vertical offset is +20, which closes the gap at the top. It reads
// the cached boxes, so call UpdateBounds first.
Vector2 UIScroller::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    const Box& view = m_ViewBounds;
    Vector2 min = m_ContentBounds.min + delta;
    Vector2 max = m_ContentBounds.max + delta;
    if (m_Direction == Direction::Vertical) {
        if (view.max.y > max.y) {
            offset.y = view.max.y - max.y;
        } else if (view.min.y < min.y) {
            offset.y = view.min.y - min.y;
        }
    } else {
        if (view.min.x < min.x) {
            offset.x = view.min.x - min.x;
        } else if (view.max.x > max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    return offset;
}

void UIScroller::UpdatePrevData() {
    Orrin::RectTransform* c = m_content.TryGet();
    m_PrevPosition = c ? c->anchoredPosition() : Vector2{0, 0};
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// ---- Moving --------------------------------------------------------------------------------

void UIScroller::SetContentAnchoredPosition(Vector2 position) {
    Orrin::RectTransform* c = m_content.TryGet();
    if (c == nullptr) {
        return;
    }
    Vector2 now = c->anchoredPosition();
    if (m_Direction == Direction::Vertical) {
        position.x = now.x;
    } else {
        position.y = now.y;
    }
    // Callers read the bounds right after moving, so they are refreshed here, but only when
    // something changed.
    if (position != now) {
        c->setAnchoredPosition(position);
        UpdateBounds();
    }
}

void UIScroller::OnInitializePotentialDrag(Orrin::PointerEventData& eventData) {
    if (IsPrimary(eventData)) {
        m_Velocity = {0, 0};
    }
}

void UIScroller::OnBeginDrag(Orrin::PointerEventData& eventData) {
    if (!IsPrimary(eventData) || !IsActiveScroller()) {
        return;
    }
    UpdateBounds();
    m_PointerStartLocalCursor = {0, 0};
    Orrin::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *m_viewport, eventData.position, eventData.pressEventCamera(), m_PointerStartLocalCursor);
    // Together with the pointer's start this anchors the whole drag: OnDrag works from the two
    // start values rather than summing steps, so rounding does not build up.
    m_ContentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void UIScroller::OnEndDrag(Orrin::PointerEventData& eventData) {
    if (IsPrimary(eventData)) {
        m_dragging = false;
    }
}

void UIScroller::OnDrag(Orrin::PointerEventData& eventData) {
    if (!IsPrimary(eventData) || !IsActiveScroller()) {
        return;
    }
    Vector2 local;
    if (!Orrin::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *m_viewport, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    // The offset first puts the content back at the edge; elastic movement then returns part of
    // the stretch. Dragging 40 past the edge of a view of 100 gives an offset of -40, and
    // subtracting RubberDelta's -18 leaves the content about 18 past the edge.
    Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position = position + offset;
    if (m_MovementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0) {
                position[a] = position[a] - RubberDelta(offset[a], m_ViewBounds.size()[a]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void UIScroller::OnScroll(Orrin::PointerEventData& eventData) {
    if (!IsActiveScroller()) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel and content run in opposite directions: a wheel step of -1 moves vertical content up
    // by 20 units at the default sensitivity.
    delta.y = -delta.y;
    if (m_Direction == Direction::Vertical) {
        // The stronger wheel axis wins, so a sideways wheel also scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    } else {
        if (std::abs(delta.x) < std::abs(delta.y)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    Vector2 now = m_content->anchoredPosition();
    Vector2 position = now + delta * m_ScrollSensitivity;
    // Elastic content may overshoot here; the spring in AfterFrame brings it back.
    if (m_MovementType == MovementType::Clamped) {
        position = position + CalculateOffset(position - now);
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void UIScroller::LateUpdate() {
    AfterFrame(true);
}

// With `applyMovement` false the speed is still updated and the hooks still run; only the spring's
// and inertia's shift of the content is withheld.
void UIScroller::AfterFrame(bool applyMovement) {
    Orrin::RectTransform* c = m_content.TryGet();
    if (c == nullptr) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = static_cast<float>(Orrin::World::Current().times().unscaledDeltaTime);
    // Without frame time nothing can move, and speeds would divide by zero.
    bool timePassed = dt > 0.0f && std::isfinite(dt);
    Vector2 offset = CalculateOffset({0, 0});
    if (timePassed && !m_dragging && (offset != Vector2{0, 0} || m_Velocity != Vector2{0, 0})) {
        Vector2 now = c->anchoredPosition();
        Vector2 position = now;
        for (int a = 0; a < 2; ++a) {
            // The spring takes over the current speed, so a glide past the edge turns back without
            // a jolt. It comes before the inertia test and therefore works with inertia off.
            if (m_MovementType == MovementType::Elastic && offset[a] != 0) {
                float speed = m_Velocity[a];
                position[a] = Orrin::Mathf::SmoothDamp(position[a], position[a] + offset[a], speed,
                                                       m_Elasticity,
                                                       std::numeric_limits<float>::infinity(), dt);
                m_Velocity[a] = speed;
            } else if (m_Inertia) {
                // A negative rate from a stored file would make the speed not-a-number.
                m_Velocity[a] = m_Velocity[a] * std::pow(std::max(m_DecelerationRate, 0.0f), dt);
                // Decay alone never reaches zero, and the creeping remainder would put off
                // OnInertiaEnd.
                if (std::abs(m_Velocity[a]) < 1.0f) {
                    m_Velocity[a] = 0;
                }
                position[a] = position[a] + m_Velocity[a] * dt;
            } else {
                m_Velocity[a] = 0;
            }
        }
        if (m_Velocity != Vector2{0, 0}) {
            if (m_MovementType == MovementType::Clamped) {
                position = position + CalculateOffset(position - now);
            }
            if (applyMovement) {
                SetContentAnchoredPosition(position);
            }
        }
    }
    if (timePassed && m_dragging && m_Inertia) {
        Vector2 speed = (c->anchoredPosition() - m_PrevPosition) / dt;
        // Blends in a share of the newest speed, about a sixth at 60 frames per second. The cap
        // matters for frames longer than 0.1 seconds, where the unclamped blend would overshoot.
        // Holding still before letting go fades the speed, so the content is not thrown.
        m_Velocity = Vector2::LerpUnclamped(m_Velocity, speed, std::min(dt * 10.0f, 1.0f));
    }
    bool changed = !Same(m_ViewBounds.min, m_PrevViewBounds.min) ||
                   !Same(m_ViewBounds.max, m_PrevViewBounds.max) ||
                   !Same(m_ContentBounds.min, m_PrevContentBounds.min) ||
                   !Same(m_ContentBounds.max, m_PrevContentBounds.max) ||
                   !Same(c->anchoredPosition(), m_PrevPosition);
    // The snapshot is renewed only after a change, so drift too small to count in one frame adds
    // up until it does. It is taken after the hook, so moves the hook makes through the scroller's
    // setters are not reported again next frame.
    if (changed) {
        if (m_Inertia && !m_isInInertia) {
            m_isInInertia = true;
        }
        OnPositionChanged(normalizedPosition());
        // Drags set the inertia flag too, so a pointer held still in mid-drag also leads to
        // OnInertiaEnd.
        UpdatePrevData();
    } else if (m_Inertia && m_isInInertia) {
        m_isInInertia = false;
        OnInertiaEnd();
    }
}

// ---- Normalised position -------------------------------------------------------------------

float UIScroller::GetNormalizedPosition(int a) {
    UpdateBounds();
    float content = m_ContentBounds.size()[a];
    float view = m_ViewBounds.size()[a];
    // Nothing is hidden here, and the division below could be by zero, so the answer is one end or
    // the other.
    if (content <= view) {
        return m_ViewBounds.min[a] > m_ContentBounds.min[a] ? 1.0f : 0.0f;
    }
    // For a view from 0 to 100 and content from -200 to 100 this is 200 / 200 = 1, the top. An
    // elastic stretch gives values outside 0 to 1.
    return (m_ViewBounds.min[a] - m_ContentBounds.min[a]) / (content - view);
}

void UIScroller::SetNormalizedPosition(float value, int a) {
    Orrin::RectTransform* c = m_content.TryGet();
    if (c == nullptr || !std::isfinite(value)) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = m_ContentBounds.size()[a] - m_ViewBounds.size()[a];
    // A value of 0.5 with 200 units hidden puts the content's lower edge 100 below the view's.
    // Values outside 0 to 1 are not clamped and push the content past its edge.
    float contentMin = m_ViewBounds.min[a] - value * hidden;
    Orrin::Vector3 local = c->localPosition();
    float target = local[a] + contentMin - m_ContentBounds.min[a];
    // Shifts of up to 0.01 are skipped and leave the speed alone; a real jump clears it, so an old
    // glide does not carry on from the new place.
    if (std::abs(target - local[a]) > 0.01f) {
        local[a] = target;
        c->setLocalPosition(local);
        m_Velocity[a] = 0;
        UpdateBounds();
    }
}

Orrin::RectTransform* UIScroller::content() const {
    return m_content.TryGet();
}

Orrin::RectTransform* UIScroller::viewport() const {
    return m_viewport.TryGet();
}

Orrin::SceneObject* UIScroller::tableViewParent() const {
    return m_Parent.TryGet();
}

}  // namespace Dorva
