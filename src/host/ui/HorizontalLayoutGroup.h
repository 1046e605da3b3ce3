/*
 * Runs the shared line layout with isVertical false, which makes axis 0 the line and axis 1 the
 * direction across it.
 */
#pragma once
// Lays its children left to right.
#include "host/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Orrin {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ORRIN_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    HorizontalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override {
        // Runs before CalcAlongAxis reads the children; the vertical pass does not repeat it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace Orrin
