#pragma once
// The placement of a scene object of the user interface: a rectangle laid out inside its
// parent's rectangle by anchors, a pivot and a size.
//
// The anchors are fractions of the parent's rectangle (0, 0 its lower-left corner, 1, 1 its
// upper-right). The rectangle is as large as the part of the parent between the anchors plus
// `sizeDelta`, and its pivot sits `anchoredPosition` away from the point the anchors give it.
// The local position follows: when the parent's rectangle, the anchors or the pivot change,
// the local position moves so that the anchored position stays, and every component of the
// object and of the rect transforms below it hears `OnRectTransformDimensionsChange`.
//
// A rect transform whose parent has no rectangle (a root, say) lays out inside an area of the
// size that `SetRootAreaSize` gives, centred on the parent's origin; the user-interface layer
// sets it to the screen or canvas size and calls `ForceUpdateRectTransforms` when it changes.
#include "base/EngineEvent.h"
#include "base/math/Rect.h"
#include "host/object/Transform.h"

#include <array>
#include <functional>
#include <memory>

namespace Orrin {

class RectTransform : public Transform {
    ORRIN_OBJECT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    ~RectTransform() override;
    static void Describe(Fields<RectTransform>& fields);

    Vector2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vector2 anchor);
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(Vector2 position);
    /// The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 position);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vector2 size);
    /// The point the rectangle turns and scales about, as a fraction of it.
    Vector2 pivot() const { return m_pivot; }
    void setPivot(Vector2 pivot);
    /// The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 offset);

    /// The rectangle in local space, relative to the pivot.
    Rect rect() const;
    /// Corners in local space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Makes the rectangle `size` long along `axis` without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of the parent, `inset` from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Lays this rectangle and every one below it out again and tells their components.
    void ForceUpdateRectTransforms();

    /// The size of the area that rect transforms lay out in when their parent has none.
    /// Unset, the area is empty.
    static void SetRootAreaSize(std::function<Vector2(const RectTransform&)> areaSize);

    /// Raised once the components of the object heard that the rectangle's size or place in
    /// its parent changed, for listeners that are not components (scripts, say). Made at first
    /// use: rect transforms nobody listens to carry no event.
    EngineEvent<>& onDimensionsChanged();

    void OnAfterRead() override;

protected:
    void OnLocalPositionWritten() override;
    void OnParentSet() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    /// Puts the local position where the anchored position says.
    void Reposition();
    /// Tells this object's components, then lays out and tells the rect transforms below.
    void DimensionsChanged();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0, 0};
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_pivot{0.5f, 0.5f};
    std::unique_ptr<EngineEvent<>> m_onDimensionsChanged;
};

}  // namespace Orrin
