#include "host/ui/LayoutGroup.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/LayoutUtility.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(LayoutGroup, "Orrin.UI.LayoutGroup")

void RectOffset::Describe(Fields<RectOffset>& fields) {
    fields.Add("left", &RectOffset::left)
        .Add("right", &RectOffset::right)
        .Add("top", &RectOffset::top)
        .Add("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::m_padding)
        .Add("childAlignment", &LayoutGroup::m_childAlignment);
}

void LayoutGroup::setPadding(const RectOffset& padding) {
    SetProperty(m_padding, padding);
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    SetProperty(m_childAlignment, alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_children.clear();
    for (Transform* t : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(t);
        if (rect && rect->sceneObject().activeInHierarchy() &&
            !LayoutUtility::IgnoresLayout(*rect)) {
            m_children.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f
                     : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float available = rectTransform().rect().size()[axis];
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    // Placing a child where it is would still tell its subtree it changed size: skip it.
    float anchor = axis == 0 ? 0.0f : 1.0f;
    float pivot = child.pivot()[axis];
    float at = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    if (child.anchorMin()[axis] == anchor && child.anchorMax()[axis] == anchor &&
        child.sizeDelta()[axis] == size && child.anchoredPosition()[axis] == at) {
        return;
    }
    child.SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetDirty() {
    if (alive() && sceneObject().activeInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

}  // namespace Orrin
