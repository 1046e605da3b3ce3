/*
 * Lays out rectangles from anchors, pivot and size relative to the parent, and keeps the stored
 * local position in step with them. Rectangles are not cached: rect() asks ParentRect(), which
 * climbs through rect parents until there is none and then uses the size callback held in
 * Services. Setters store their fields, then call Reposition where the position depends on them
 * and DimensionsChanged where the size or the children do. DimensionsChanged runs hooks and
 * carries on down the children. A direct write of the local position goes the other way, through
 * OnLocalPositionWritten.
 */
#include "host/object/RectTransform.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Snapshot.h"
#include "host/object/World.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(RectTransform, "Orrin.RectTransform")

namespace {
struct RootArea {
    std::function<Vector2(const RectTransform&)> size;
};

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchorMin", &RectTransform::m_anchorMin)
        .Add("anchorMax", &RectTransform::m_anchorMax)
        .Add("anchoredPosition", &RectTransform::m_anchoredPosition)
        .Add("sizeDelta", &RectTransform::m_sizeDelta)
        .Add("pivot", &RectTransform::m_pivot);
}

void RectTransform::SetRootAreaSize(std::function<Vector2(const RectTransform&)> areaSize) {
    // Storing the callback moves nothing by itself; ForceUpdateRectTransforms applies a new size
    // to a tree.
    Services::Get<RootArea>().size = std::move(areaSize);
}

Rect RectTransform::ParentRect() const {
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        return parentRect->rect();
    }
    const auto& area = Services::Get<RootArea>().size;
    // Without a callback the area is empty. Otherwise it is centred on the origin: 800 by 600
    // gives a corner at (-400, -300).
    Vector2 size = area ? area(*this) : Vector2{0, 0};
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRect().size();
    // The anchors take a share of the parent and the delta is added: a parent width of 800,
    // anchors 0.25 to 0.75 and a delta of -20 give 380. The origin lies at the pivot, so pivot 0.5
    // puts the left side at -190.
    Vector2 size = Vector2::Scale(parentSize, m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect area = ParentRect();
    // The pivot picks the point between the anchors. With anchors 0.25 and 0.75, pivot 0 and a
    // parent running from -400 to 400, the reference is -200.
    Vector2 anchor = Lerp(m_anchorMin, m_anchorMax, m_pivot);
    return area.min() + Vector2::Scale(area.size(), anchor);
}

void RectTransform::Reposition() {
    Vector2 at = AnchorReference() + m_anchoredPosition;
    Vector3 local = localPosition();
    if (local.x != at.x || local.y != at.y) {
        StoreLocalPosition({at.x, at.y, local.z});
    }
}

void RectTransform::OnLocalPositionWritten() {
    Vector3 local = localPosition();
    // This is the inverse of Reposition, so a later Reposition under an unchanged parent gives
    // back the written position.
    m_anchoredPosition = Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::OnParentSet() {
    Reposition();
    DimensionsChanged();
}

RectTransform::~RectTransform() = default;

EngineEvent<>& RectTransform::onDimensionsChanged() {
    if (!m_onDimensionsChanged) {
        m_onDimensionsChanged = std::make_unique<EngineEvent<>>();
    }
    return *m_onDimensionsChanged;
}

void RectTransform::OnAfterRead() {
    Reposition();
}

void RectTransform::DimensionsChanged() {
    SceneObject* object = alive() ? &sceneObject() : nullptr;
    if (object == nullptr) {
        return;
    }
    if (object->activeInHierarchy()) {
        // A hook may add or remove components, so the loop walks a snapshot instead of the live
        // list.
        Snapshot<Component> components(object->components());
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (Component* c = components[i]) {
                World::Current().Guard(c, [&] { c->OnRectTransformDimensionsChange(); });
            }
        }
        if (alive() && m_onDimensionsChanged && m_onDimensionsChanged->GetListenerCount() > 0) {
            World::Current().Guard(this, [&] { m_onDimensionsChanged->Invoke(); });
        }
    }
    // A hook may have moved or destroyed anything: walk the children of now, by handle.
    if (!alive()) {
        return;
    }
    std::vector<Ref<Transform>> children(this->children().begin(), this->children().end());
    for (auto& ref : children) {
        auto* child = dynamic_cast<RectTransform*>(ref.TryGet());
        // A hook run for an earlier sibling may have moved this child elsewhere, so its parent is
        // checked again. Children are visited even when this object is inactive; only the hooks
        // are skipped then.
        if (child && child->parent() == this) {
            child->Reposition();
            child->DimensionsChanged();
        }
    }
}

void RectTransform::setAnchorMin(Vector2 anchor) {
    m_anchorMin = anchor;
    Reposition();
    DimensionsChanged();
}

void RectTransform::setAnchorMax(Vector2 anchor) {
    m_anchorMax = anchor;
    Reposition();
    DimensionsChanged();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    m_anchoredPosition = position;
    // Neither the size nor the children's parent rectangle changes, so DimensionsChanged is not
    // needed.
    Reposition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {m_anchoredPosition.x, m_anchoredPosition.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
    m_anchoredPosition = {position.x, position.y};
    Vector2 at = AnchorReference() + m_anchoredPosition;
    // Stored directly because Reposition would keep the old z.
    StoreLocalPosition({at.x, at.y, position.z});
}

void RectTransform::setSizeDelta(Vector2 size) {
    m_sizeDelta = size;
    // The anchor reference does not depend on the size delta, so the local position stays valid
    // and only hooks and children need to know.
    DimensionsChanged();
}

void RectTransform::setPivot(Vector2 pivot) {
    m_pivot = pivot;
    Reposition();
    DimensionsChanged();
}

Vector2 RectTransform::offsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

void RectTransform::setOffsetMin(Vector2 offset) {
    Vector2 shift = offset - offsetMin();
    m_sizeDelta -= shift;
    // Moves the lower corner and leaves the upper one in place. With position 50, size 100 and
    // pivot 0.5, raising the offset from 0 to 10 gives size 90 and position 55, so the upper
    // offset stays 100.
    m_anchoredPosition += Vector2::Scale(shift, Vector2::One() - m_pivot);
    Reposition();
    DimensionsChanged();
}

Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::setOffsetMax(Vector2 offset) {
    Vector2 shift = offset - offsetMax();
    m_sizeDelta += shift;
    // The pivot share of the shift keeps the lower offset fixed while the upper one moves.
    m_anchoredPosition += Vector2::Scale(shift, m_pivot);
    Reposition();
    DimensionsChanged();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // The corners run from minimum x and y to maximum y, then to maximum x, then back down to
    // minimum y.
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4& world = localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = world.MultiplyPoint3x4(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().size();
    Vector2 delta = m_sizeDelta;
    // Solves the formula in rect() for the delta: size 700 in a parent of 800 with anchors 0 and 1
    // gives -100.
    delta[i] = size - parentSize[i] * (m_anchorMax[i] - m_anchorMin[i]);
    setSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    // With both anchors on the same edge the parent's share is zero, so the size delta is the size
    // itself.
    m_anchorMin[i] = anchor;
    m_anchorMax[i] = anchor;
    m_sizeDelta[i] = size;
    // For inset 10, size 100 and pivot 0.5 the position is 60 from the left edge and -60 from the
    // right.
    m_anchoredPosition[i] =
        fromEnd ? -inset - size * (1.0f - m_pivot[i]) : inset + size * m_pivot[i];
    Reposition();
    DimensionsChanged();
}

void RectTransform::ForceUpdateRectTransforms() {
    Reposition();
    DimensionsChanged();
}

}  // namespace Orrin
