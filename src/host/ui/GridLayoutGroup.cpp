/*
 * Sizes and places children in a grid of equal cells. The two CalculateLayoutInput methods turn
 * the child count into a column or row count and report the space this takes; SetCellsAlongAxis
 * then does the work for both placing passes. Its horizontal pass sets anchors and sizes, and its
 * vertical pass computes positions on both axes, because the grid's shape depends on width and
 * height together. In Flexible mode the vertical input also reads the group's current width, so
 * that width has to be settled first.
 */
#include "host/ui/GridLayoutGroup.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(GridLayoutGroup, "Orrin.UI.GridLayoutGroup")

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Add("startCorner", &GridLayoutGroup::m_startCorner)
        .Add("startAxis", &GridLayoutGroup::m_startAxis)
        .Add("cellSize", &GridLayoutGroup::m_cellSize)
        .Add("spacing", &GridLayoutGroup::m_spacing)
        .Add("constraint", &GridLayoutGroup::m_constraint)
        .Add("constraintCount", &GridLayoutGroup::m_constraintCount);
}

namespace {
// Lines needed for `a` cells at `b` to a line: 7 cells by 3 give (7 + 2) / 3 = 3. A line length of
// 0 or less gives 0 instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, m_constraintCount);
    } else {
        // Flexible can shrink to a single column but prefers a grid about as wide as it is tall in
        // cells: 7 children give ceil(2.65) = 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column brings a gap and the last one is taken off again. Three cells of 100 with
    // spacing 10 and padding 20 make 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        pad + (m_cellSize.x + m_spacing.x) * static_cast<float>(minColumns) - m_spacing.x,
        pad + (m_cellSize.x + m_spacing.x) * static_cast<float>(preferredColumns) - m_spacing.x, -1,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        float width = rectTransform().rect().width;
        // One gap is added to the room because the last column needs none: width 340 with padding
        // 20 leaves 320, and (320 + 10) / 110 = 3 columns where 320 / 110 would give 2. The 0.001
        // keeps rounding from losing a column that fits exactly, and at least one column is
        // assumed.
        int across = std::max(
            1, static_cast<int>(std::floor(
                   (width - static_cast<float>(padding().horizontal()) + m_spacing.x + 0.001f) /
                   (m_cellSize.x + m_spacing.x))));
        minRows = CeilDiv(n, across);
    }
    float space = static_cast<float>(padding().vertical()) +
                  (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    // Minimum and preferred height are the same, as the number of rows is already decided.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first, in the horizontal pass; places in the vertical one.
        for (RectTransform* child : children) {
            // Both anchors sit at the parent's top left, so sizeDelta is the child's real size and
            // not an addition to a stretched one.
            child->setAnchorMin({0, 1});
            child->setAnchorMax({0, 1});
            if (!(child->sizeDelta() == m_cellSize)) {
                child->setSizeDelta(m_cellSize);
            }
        }
        return;
    }
    Rect r = rectTransform().rect();
    float width = r.width;
    float height = r.height;
    int countX = 1;
    int countY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        countX = m_constraintCount;
        countY = n > countX ? CeilDiv(n, countX) : 1;
    } else if (m_constraint == Constraint::FixedRowCount) {
        countY = m_constraintCount;
        countX = n > countY ? CeilDiv(n, countY) : 1;
    } else {
        // Same sum as in CalculateLayoutInputVertical, with a guard: a cell and gap that add up to
        // 0 or less cannot be divided by and count as one.
        auto fit = [](float space, int pad, float cell, float gap) {
            return cell + gap <= 0
                       ? 1
                       : std::max(1, static_cast<int>(std::floor(
                                         (space - static_cast<float>(pad) + gap + 0.001f) /
                                         (cell + gap))));
        };
        countX = fit(width, padding().horizontal(), m_cellSize.x, m_spacing.x);
        countY = fit(height, padding().vertical(), m_cellSize.y, m_spacing.y);
    }
    // The corner's value splits into two flags, right and lower: LowerRight is 3 and gives 1 and
    // 1, LowerLeft is 2 and gives 0 and 1.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int perLine = 0;
    int actualX = 0;
    int actualY = 0;
    if (m_startAxis == Axis::Horizontal) {
        perLine = countX;
        // Counts the columns and rows in use, so that alignment ignores empty ones. Three children
        // where five columns fit give actualX 3 and actualY 1, while perLine stays 5.
        actualX = std::clamp(countX, 1, std::max(1, n));
        actualY = std::clamp(countY, 1, std::max(1, CeilDiv(n, perLine)));
    } else {
        perLine = countY;
        actualY = std::clamp(countY, 1, std::max(1, n));
        actualX = std::clamp(countX, 1, std::max(1, CeilDiv(n, perLine)));
    }
    Vector2 required{
        static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
        static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 to a line, child 5 goes to column 2, row 1 when filling rows, and to column 1,
        // row 2 when filling columns.
        int x = m_startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = m_startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        if (cornerX == 1) {
            // Mirrors within the used columns: of 3, column 0 becomes 2.
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x),
                          m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y),
                          m_cellSize.y);
    }
}

}  // namespace Orrin
