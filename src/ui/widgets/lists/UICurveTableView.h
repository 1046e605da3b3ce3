#pragma once
// A vertical table whose cells lie on a circular arc: they bulge sideways in the middle of the
// viewport, come back to its left edge at the top and bottom, and slide along the arc as the
// list scrolls. The long variant bends only cells within a capped angle and moves the others
// out to the left, which suits long lists.
//
// The straight-layout height of each cell index is recorded the first time a cell with that
// index is placed, and kept across data changes. A cell whose index has no recorded height, or
// a viewport with no height or no room for a bulge, stays straight.
#include "ui/widgets/lists/UITableView.h"

#include <vector>

namespace Dorva {

class UICurveTableView : public UITableView {
    ORRIN_OBJECT(UICurveTableView, UITableView)
public:
    /// Straight-layout y by cell index; not a number where none was recorded yet.
    std::vector<float> localPosY;

protected:
    void CellPlaced(UITableViewCell& cell) override;
    void OnPositionChanged(float val) override;
    void BendCell(UITableViewCell& cell);
    /// Beyond this angle (radians) the long variant stops bending; infinite here.
    virtual float MaxBendAngle() const;
};

class UILongCurveTableView : public UICurveTableView {
    ORRIN_OBJECT(UILongCurveTableView, UICurveTableView)
protected:
    float MaxBendAngle() const override { return 1.4f; }
};

}  // namespace Dorva
