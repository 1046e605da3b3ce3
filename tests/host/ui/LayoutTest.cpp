/*
 * Builds small trees of rectangles under a canvas, lets a frame pass so the layout components can
 * place them, and compares the results with rectangles worked out by hand. Positions are read
 * through Placed, which puts the origin at the parent's lower-left corner with y growing upwards,
 * so a top row has the largest y. A changed setting or child shows in the rectangles after the
 * next frame, so each change is followed by Frames(1) before anything is measured.
 */
#include "UIFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/Text.h"
#include "host/ui/VerticalLayoutGroup.h"

#include <vector>

using namespace Orrin;

namespace {

class LayoutTest : public UIFixture {
protected:
    // The child's rectangle in its parent's space, lower-left corner and size.
    Rect Placed(SceneObject& child) {
        // The parent must have a RectTransform, since the cast result is used unchecked. Corners 0
        // and 2 are opposite ones, taken as lower-left and upper-right. Going through world space
        // and back gives coordinates relative to the parent's own origin, and subtracting the
        // parent's minimum moves that origin to its lower-left corner.
        RectTransform& rect = RectOf(child);
        auto* parent = dynamic_cast<RectTransform*>(rect.parent());
        auto corners = rect.GetWorldCorners();
        Vector3 lo = parent->InverseTransformPoint(corners[0]);
        Vector3 hi = parent->InverseTransformPoint(corners[2]);
        Rect pr = parent->rect();
        return Rect::MinMaxRect(lo.x - pr.xMin(), lo.y - pr.yMin(), hi.x - pr.xMin(),
                                hi.y - pr.yMin());
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenFromTheTop) {
    SceneObject& root = MakeCanvas();
    SceneObject& column = Child(root, "Column", {0, 0}, {100, 300});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.setPadding({5, 5, 10, 0});
    group.setSpacing(4);
    // The rows need 10 + 20 + 4 + 30 + 4 + 40 = 108 of the 300 units. The expected rectangles rely
    // on the other 192 staying empty below the last row.
    group.setChildForceExpandHeight(false);
    std::vector<SceneObject*> rows;
    for (float h : {20.0f, 30.0f, 40.0f}) {
        SceneObject& row = Child(column, "Row", {0, 0}, {10, 10});
        row.AddComponent<LayoutElement>().setPreferredHeight(h);
        rows.push_back(&row);
    }
    Frames(1);
    // Top at 300 - 10 padding; each below the last with 4 between; widths fill less padding.
    EXPECT_EQ(Placed(*rows[0]), Rect::MinMaxRect(5, 270, 95, 290));
    EXPECT_EQ(Placed(*rows[1]), Rect::MinMaxRect(5, 236, 95, 266));
    EXPECT_EQ(Placed(*rows[2]), Rect::MinMaxRect(5, 192, 95, 232));
    // A change of what a child asks for lays the group out again by the next frame.
    rows[0]->GetComponent<LayoutElement>()->setPreferredHeight(50);
    Frames(1);
    // The first row now covers 240 to 290, so the second has its top at 236 and, still 30 high,
    // its bottom at 206.
    EXPECT_EQ(Placed(*rows[1]), Rect::MinMaxRect(5, 206, 95, 236));
    // A switched-off child leaves its place.
    rows[0]->SetActive(false);
    Frames(1);
    EXPECT_EQ(Placed(*rows[1]), Rect::MinMaxRect(5, 260, 95, 290));
}

TEST_F(LayoutTest, AHorizontalGroupSharesTheRestByFlexibleSize) {
    SceneObject& root = MakeCanvas();
    SceneObject& line = Child(root, "Line", {0, 0}, {200, 50});
    auto& group = line.AddComponent<HorizontalLayoutGroup>();
    group.setChildForceExpandWidth(false);
    SceneObject& a = Child(line, "A", {0, 0}, {10, 10});
    auto& ea = a.AddComponent<LayoutElement>();
    ea.setPreferredWidth(50);
    SceneObject& b = Child(line, "B", {0, 0}, {10, 10});
    auto& eb = b.AddComponent<LayoutElement>();
    eb.setPreferredWidth(50);
    // Preferred widths use 100 of the 200 units. Only B asks for a share of the rest, so it grows
    // to 150 while A stays at 50.
    eb.setFlexibleWidth(1);
    Frames(1);
    EXPECT_EQ(Placed(a), Rect::MinMaxRect(0, 0, 50, 50));
    EXPECT_EQ(Placed(b), Rect::MinMaxRect(50, 0, 200, 50));
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner) {
    SceneObject& root = MakeCanvas();
    SceneObject& area = Child(root, "Grid", {0, 0}, {200, 200});
    auto& grid = area.AddComponent<GridLayoutGroup>();
    grid.setCellSize({40, 30});
    grid.setSpacing({10, 5});
    grid.setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Columns start every 40 + 10 units and rows every 30 + 5. Cell 3 is the first of the second
    // row, with its top at 200 - 35 = 165.
    grid.setConstraintCount(3);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&Child(area, "Cell", {0, 0}, {1, 1}));
    }
    Frames(1);
    EXPECT_EQ(Placed(*cells[0]), Rect::MinMaxRect(0, 170, 40, 200));
    EXPECT_EQ(Placed(*cells[2]), Rect::MinMaxRect(100, 170, 140, 200));
    EXPECT_EQ(Placed(*cells[3]), Rect::MinMaxRect(0, 135, 40, 165));
    // The five cells still occupy the same 140 by 65 block at the area's upper left; only the
    // filling order inside it turns round. Cell 0 takes the block's lower-right place, and cell 4,
    // second in the second row, lands at x 50 in the upper one.
    grid.setStartCorner(GridLayoutGroup::Corner::LowerRight);
    Frames(1);
    EXPECT_EQ(Placed(*cells[0]), Rect::MinMaxRect(100, 135, 140, 165));
    EXPECT_EQ(Placed(*cells[4]), Rect::MinMaxRect(50, 170, 90, 200));
}

TEST_F(LayoutTest, AFitterSizesALabelToItsTextAtOnce) {
    SceneObject& root = MakeCanvas();
    SceneObject& object = Child(root, "Label", {0, 0}, {10, 10});
    auto& label = object.AddComponent<Text>();
    label.setFontSize(20);
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    fitter.setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    label.setText("Hello");
    float wide = label.preferredWidth();  // valid before any frame
    EXPECT_GT(wide, 40);
    Frames(1);
    EXPECT_NEAR(RectOf(object).rect().width, wide, 0.01f);
    label.setText("Hello, world");
    // The label answers for the new text at once, while the rectangle follows only after the frame
    // below.
    EXPECT_GT(label.preferredWidth(), wide * 2);
    Frames(1);
    EXPECT_NEAR(RectOf(object).rect().width, label.preferredWidth(), 0.01f);
}

}  // namespace
