/*
 * Measures and places children in a line, for rows and columns alike. CalcAlongAxis adds up the
 * children's sizes from GetChildSizes and stores the totals; SetChildrenAlongAxis later reads
 * those totals back to share out the group's actual size, so for each axis measuring has to come
 * first. Both take the axis and the line's direction, and handle the direction across the line
 * apart from the one along it. The per-axis flags are indexed by 0 for width and 1 for height.
 */
#include "host/ui/HorizontalOrVerticalLayoutGroup.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/ui/LayoutUtility.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(HorizontalOrVerticalLayoutGroup, "Orrin.UI.HorizontalOrVerticalLayoutGroup")

void HorizontalOrVerticalLayoutGroup::Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields) {
    using G = HorizontalOrVerticalLayoutGroup;
    fields.Add("spacing", &G::m_spacing).Add("reverseArrangement", &G::m_reverse);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // An uncontrolled child counts with its current size as both minimum and preferred, so it
    // neither shrinks nor grows by itself. Force expand still gives it a flexible share, which
    // then becomes empty room around it.
    if (!m_control[axis]) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (m_forceExpand[axis]) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when the axis is not the line's own: a row (isVertical false) is across on axis 1, a
    // column on axis 0.
    bool across = isVertical != (axis == 1);
    float totalMin = pad;
    float totalPreferred = pad;
    float totalFlexible = 0;
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (m_scale[axis]) {
            float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (across) {
            // Across the line children do not add up; the largest one with padding decides.
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child and the last has none: three children of 50 with
    // spacing 10 and padding 20 make 20 + 180 - 10 = 190. With no children there is no gap to take
    // back.
    if (!across && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform().rect().size()[axis];
    bool across = isVertical != (axis == 1);
    // A copy, since reversing rectChildren itself would upset the order for other passes.
    std::vector<RectTransform*> children = rectChildren();
    if (m_reverse) {
        std::reverse(children.begin(), children.end());
    }
    float alignment = GetAlignmentOnAxis(axis);
    if (across) {
        float inner =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, min, preferred, flexible);
            float scale = m_scale[axis] ? child->localScale()[axis] : 1.0f;
            // With size 200, inner 180, minimum 50 and preferred 80, a child gets 80, or the full
            // 180 once it is flexible. If inner falls below the minimum, the minimum wins and the
            // child sticks out.
            float required = std::clamp(inner, min, flexible > 0 ? size : std::max(min, preferred));
            float start = GetStartOffset(axis, required * scale);
            if (m_control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child is moved and not resized: 80 wide in a slot of 180 at
                // alignment 0.5, it shifts by 50.
                float offset = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offset * scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // Nobody takes the surplus, so the line is aligned as one block. Padding is taken off
            // because GetStartOffset is given content sizes without it, as in the across case.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal()
                                                                        : padding().vertical()));
        } else {
            // Room per unit of flexible size: a surplus of 60 over a total of 3 gives 20, so a
            // child with flexible 2 grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float lerp = 0;
    // Equal totals would divide by zero. Otherwise this is how far the children get from minimum
    // to preferred: totals of 100 and 200 in a size of 150 give 0.5, and a size under 100 gives 0,
    // so the line overflows at its minimum.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        lerp = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
            0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float scale = m_scale[axis] ? child->localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (m_control[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offset = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offset * scale);
        }
        // The next child starts after the scaled size, while childSize itself is unscaled.
        pos += childSize * scale + m_spacing;
    }
}

}  // namespace Orrin
