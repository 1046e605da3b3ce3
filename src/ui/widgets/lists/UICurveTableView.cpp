/*
 * Bends a vertical table by moving cells after the base table has laid them out. `CellPlaced`
 * records a cell's straight height and bends it; `OnPositionChanged` bends the active cells again
 * on scrolling. Both work from the recorded height, not the current one, so repeated bending does
 * not add up.
 */
#include "ui/widgets/lists/UICurveTableView.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/platform/Log.h"

#include <cmath>
#include <limits>

namespace Dorva {

ORRIN_DEFINE_TYPE(UICurveTableView, "Dorva.UICurveTableView")
ORRIN_DEFINE_TYPE(UILongCurveTableView, "Dorva.UILongCurveTableView")

float UICurveTableView::MaxBendAngle() const {
    return std::numeric_limits<float>::infinity();
}

void UICurveTableView::CellPlaced(UITableViewCell& cell) {
    UITableView::CellPlaced(cell);
    if (cell.cellIndex < 0) {
        return;
    }
    auto index = static_cast<std::size_t>(cell.cellIndex);
    if (index >= localPosY.size()) {
        localPosY.resize(index + 1, std::numeric_limits<float>::quiet_NaN());
    }
    // Read once, after the base has placed the cell and before `BendCell` overwrites its y; a
    // later reading could pick up a bent height.
    if (std::isnan(localPosY[index])) {
        localPosY[index] = cell.transform().localPosition().y;
    }
    BendCell(cell);
}

void UICurveTableView::OnPositionChanged(float val) {
    UITableView::OnPositionChanged(val);
    if (m_Direction != Direction::Vertical) {
        return;
    }
    if (colRects().empty()) {
        Orrin::Log::Warning("m_ColRects.Length < 1");
        return;
    }
    for (std::size_t i = 0; i < activeCells().size(); ++i) {
        if (UITableViewCell* cell = activeCells()[i].TryGet()) {
            BendCell(*cell);
        }
    }
}

void UICurveTableView::BendCell(UITableViewCell& cell) {
    if (colRects().empty() || cell.cellIndex < 0 ||
        static_cast<std::size_t>(cell.cellIndex) >= localPosY.size()) {
        return;
    }
    float e = localPosY[static_cast<std::size_t>(cell.cellIndex)];
    Vector2 wh = viewportSize();
    float w = wh.x;
    float h = wh.y;
    float a = w - colRects()[0].size * 0.5f;
    // Without a height or a bulge there is no arc to put the cell on.
    if (std::isnan(e) || !(a > 0) || !(h > 0)) {
        return;
    }
    // Radius of the arc that spans the height `h` and bulges by `a`: with `a` 100 and `h` 400 it
    // is 200000 / 800 = 250, and half the arc covers asin(0.8), about 0.93 radians.
    float r = (4 * a * a + h * h) / (8 * a);
    float thetaMax = std::asin(std::min(h / (2 * r), 1.0f));
    float max = maxScrollPosition();
    float p = (contentBounds().min.y + contentBounds().max.y) * 0.5f + (max >= 0 ? max * 0.5f : 0);
    float half = h * 0.5f;
    // Zero for a cell in the middle of the viewport, `thetaMax` at its top or bottom edge and more
    // beyond.
    float theta = thetaMax * std::abs(p + e + half) / half;
    Orrin::Vector3 local = cell.transform().localPosition();
    // Past the cap only x and z are set; y stays as it was.
    if (theta >= MaxBendAngle()) {
        local.x = -a;
    } else {
        local.x = r * std::cos(theta) - (r - a);
        local.y =
            half >= -(p + e) ? r * std::sin(theta) - half - p : -half - r * std::sin(theta) - p;
    }
    local.z = 0;
    cell.transform().setLocalPosition(local);
}

}  // namespace Dorva
