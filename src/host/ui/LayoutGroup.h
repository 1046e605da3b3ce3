#pragma once
// The base of the layout groups: it places the active children that do not ignore layout inside
// its rectangle less its padding, aligned by `childAlignment`, and tells its own group what it
// needs.
#include "host/text/TextGenerationSettings.h"
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/UIBehaviour.h"

#include <vector>

namespace Orrin {

template <class T>
class Fields;

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void Describe(Fields<RectOffset>& fields);
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    ORRIN_OBJECT(LayoutGroup, UIBehaviour)
public:
    static void Describe(Fields<LayoutGroup>& fields);
    const RectOffset& padding() const { return m_padding; }
    void setPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void setChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin.x; }
    float preferredWidth() const override { return m_totalPreferred.x; }
    float flexibleWidth() const override { return m_totalFlexible.x; }
    float minHeight() const override { return m_totalMin.y; }
    float preferredHeight() const override { return m_totalPreferred.y; }
    float flexibleHeight() const override { return m_totalFlexible.y; }
    int layoutPriority() const override { return 0; }

protected:
    LayoutGroup() = default;
    const std::vector<RectTransform*>& rectChildren() const { return m_children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    /// Where content `requiredSpaceWithoutPadding` long starts along an axis (y from the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child `pos` from the left or top edge, optionally `size` long.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            SetDirty();
        }
    }

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_children;
    Vector2 m_totalMin;
    Vector2 m_totalPreferred;
    Vector2 m_totalFlexible;
};

}  // namespace Orrin
