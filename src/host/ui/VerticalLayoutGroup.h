/*
 * Passes each layout step to the shared base with axis 0 for horizontal or 1 for vertical and a
 * constant `true` for stacking downwards; the horizontal calculation runs `LayoutGroup`'s own part
 * first.
 */
#pragma once
// Lays its children top to bottom.
#include "host/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Orrin {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ORRIN_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    VerticalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Orrin
