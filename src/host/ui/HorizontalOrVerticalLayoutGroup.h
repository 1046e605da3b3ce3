#pragma once
// Lays children in a row or a column, `spacing` apart. Along the line each child gets its
// minimum, then towards its preferred size as room allows, then a share of the rest by its
// flexible size; across it each fills the group or keeps its size, by `childControl...` and
// `childForceExpand...`.
#include "host/ui/LayoutGroup.h"

namespace Orrin {

template <class T>
class Fields;

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ORRIN_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    static void Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields);
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing) { SetProperty(m_spacing, spacing); }
    bool childForceExpandWidth() const { return m_forceExpand[0]; }
    void setChildForceExpandWidth(bool v) { SetProperty(m_forceExpand[0], v); }
    bool childForceExpandHeight() const { return m_forceExpand[1]; }
    void setChildForceExpandHeight(bool v) { SetProperty(m_forceExpand[1], v); }
    bool childControlWidth() const { return m_control[0]; }
    void setChildControlWidth(bool v) { SetProperty(m_control[0], v); }
    bool childControlHeight() const { return m_control[1]; }
    void setChildControlHeight(bool v) { SetProperty(m_control[1], v); }
    bool childScaleWidth() const { return m_scale[0]; }
    void setChildScaleWidth(bool v) { SetProperty(m_scale[0], v); }
    bool childScaleHeight() const { return m_scale[1]; }
    void setChildScaleHeight(bool v) { SetProperty(m_scale[1], v); }
    bool reverseArrangement() const { return m_reverse; }
    void setReverseArrangement(bool v) { SetProperty(m_reverse, v); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;

    float m_spacing = 0;
    bool m_forceExpand[2] = {true, true};
    bool m_control[2] = {true, true};
    bool m_scale[2] = {false, false};
    bool m_reverse = false;
};

}  // namespace Orrin
