/*
 * Holds the grid's settings, whose setters go through SetProperty, and sends both placing passes
 * to SetCellsAlongAxis.
 */
#pragma once
// Lays children in cells of one size, row by row or column by column from a chosen corner,
// with as many columns as fit, or a fixed number of columns or rows.
#include "host/ui/LayoutGroup.h"

namespace Orrin {

template <class T>
class Fields;

class GridLayoutGroup final : public LayoutGroup {
    ORRIN_OBJECT(GridLayoutGroup, LayoutGroup)
public:
    static void Describe(Fields<GridLayoutGroup>& fields);
    // The values work as two bits, 1 for right and 2 for lower, and SetCellsAlongAxis takes them
    // apart by % 2 and / 2; renumbering them would move the starting corner.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Flexible leaves m_constraintCount unread; the other two take it as the number of columns or
    // of rows.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Corner startCorner() const { return m_startCorner; }
    void setStartCorner(Corner corner) { SetProperty(m_startCorner, corner); }
    Axis startAxis() const { return m_startAxis; }
    void setStartAxis(Axis axis) { SetProperty(m_startAxis, axis); }
    Vector2 cellSize() const { return m_cellSize; }
    void setCellSize(Vector2 size) { SetProperty(m_cellSize, size); }
    Vector2 spacing() const { return m_spacing; }
    void setSpacing(Vector2 spacing) { SetProperty(m_spacing, spacing); }
    Constraint constraint() const { return m_constraint; }
    void setConstraint(Constraint constraint) { SetProperty(m_constraint, constraint); }
    int constraintCount() const { return m_constraintCount; }
    /// At least 1.
    void setConstraintCount(int count) { SetProperty(m_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Has to come before SetLayoutVertical in a layout run: it sets anchors and sizes, and the
    // vertical pass positions the children on both axes.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    Constraint m_constraint = Constraint::Flexible;
    // Divides the child count in the fixed modes, which is why its setter holds it at 1 or more.
    int m_constraintCount = 2;
};

}  // namespace Orrin
