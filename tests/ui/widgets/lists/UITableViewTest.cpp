/*
 * Drives a table view the way a scene would: build it under a viewport, add data, let frames run,
 * then read lines, cells and scroll position. Added data becomes lines and cells during a frame,
 * so Frames comes before most reads of them. Clicks and presses are handed straight to the table
 * or to a cell's trigger, and handlers note what they hear in local lists, whose order is then
 * compared. Scroll positions and line starts share one axis that grows away from the first line,
 * while cell positions run to negative y.
 */
#include "ListFixture.h"
#include "host/ui/Button.h"
#include "host/ui/Toggle.h"
#include "ui/widgets/lists/UICurveTableView.h"
#include "ui/widgets/lists/UITableViewCellSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Dorva;
using Orrin::SceneObject;
using Orrin::Value;
using Orrin::Vector2;

namespace {

// The fixture hands out references only; the scene objects it creates own the tables and
// templates. Several tables can live side by side in one test, and Frames advances them all.
class UITableViewTest : public Testing::ListFixture {
protected:
    /// A vertical table over a 100 x 100 viewport with templates "a" (h 50), "b" (h 80) and
    /// "tall" (h 250).
    template <class Table = UITableView>
    Table& Make(int perLine = 1, Vector2 pivot = {0, 0}, Vector2 size = {100, 100}) {
        SceneObject& view = Viewport(size, pivot);
        auto& table = view.AddComponent<Table>();
        table.m_CellList.emplace_back(&Template<UITableViewCell>(view, "a", {30, 50}));
        table.m_CellList.emplace_back(&Template<UITableViewCell>(view, "b", {30, 80}));
        table.m_CellList.emplace_back(&Template<UITableViewCell>(view, "tall", {30, 250}));
        table.m_MaxPerLine = perLine;
        // Switched on last, so that the templates and the number of cells per line are in place
        // before the table becomes active.
        view.SetActive(true);
        return table;
    }
    // Goes through dataIndex and not cellIndex, because in a looping table a cell's index can lie
    // beyond the data. The items must hold integers.
    static int Payload(const UITableView& t, const UITableViewCell& c) {
        return static_cast<int>(t.GetDataAt(c.dataIndex).AsInteger());
    }
};

}  // namespace

TEST_F(UITableViewTest, LinesTakeTheirTallestCellWithSpacingAndPadding) {
    UITableView& t = Make();
    t.m_Spacing = {0, 10};
    t.m_Padding.top = 5;
    t.m_Padding.bottom = 5;
    t.AddData(Value(1));
    t.AddData(Value(2), "b");
    Frames(1);
    ASSERT_EQ(t.lineCount(), 2);
    // Row offsets leave the padding out: the first row is at 0 in spite of the top padding of 5,
    // and the second at 50 + 10 = 60.
    EXPECT_EQ(t.rowRects()[0].offset, 0.0f);
    EXPECT_EQ(t.rowRects()[1].offset, 60.0f);
    // 5 of padding, 50 for "a", 10 of spacing, 80 for "b" and 5 of padding make 150. Less the
    // viewport's 100, that leaves 50 to scroll.
    EXPECT_EQ(t.m_Container->sizeDelta().y, 150.0f);
    EXPECT_EQ(t.maxScrollPosition(), 50.0f);

    // Three cells per line put items 0 to 2 in the first row and items 3 and 4 in the second,
    // which takes the height of its "b" cell, 80, and not the 50 of its "a" cell.
    UITableView& grid = Make(3);
    for (int i = 0; i < 5; ++i) {
        grid.AddData(Value(i), i == 4 ? "b" : "a");
    }
    Frames(1);
    EXPECT_EQ(grid.lineCount(), 2);
    EXPECT_EQ(grid.rowRects()[1].size, 80.0f) << "cells 3 and 4 share the second row";
    UITableViewCell* fifth = grid.GetCellAt(4);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->cellIndex, 4);
    // Cell 4 is second in its row, so it stands one cell width (30) to the right and one 50-high
    // row down.
    EXPECT_EQ(fifth->transform().localPosition(), Orrin::Vector3(30, -50, 0));
}

TEST_F(UITableViewTest, OnlyCellsMeetingTheViewportExistAndShowTheirOwnItems) {
    UITableView& t = Make();
    std::vector<int> shown;
    t.onCellInit.Add([&](UITableView*, UITableViewCell*, Value v) {
        shown.push_back(static_cast<int>(v.AsInteger()));
    });
    for (int i = 0; i < 10000; ++i) {
        t.AddData(Value(i));
    }
    Frames(1);
    // The third cell starts at 100, exactly on the viewport's lower edge. Touching the edge is not
    // meeting it, so no cell is made.
    EXPECT_EQ(t.activeCells().size(), 2u) << "50-high cells in a 100-high viewport";
    // The viewport now covers 5025 to 5125. Item 100 (5000 to 5050) and item 102 (5100 to 5150)
    // are cut by its edges and item 101 lies whole between them, which makes three cells.
    t.setScrollPosition(5025);
    Frames(2);
    ASSERT_EQ(t.activeCells().size(), 3u);
    for (const auto& ref : t.activeCells()) {
        // Item i was added with the payload i, so a reused cell that still pointed at its former
        // item would show up here.
        EXPECT_EQ(Payload(t, *ref.TryGet()), ref->dataIndex);
        EXPECT_GE(ref->dataIndex, 100);
        EXPECT_LE(ref->dataIndex, 102);
    }
    // Live and waiting cells are counted together: the jump over some hundred rows may add a spare
    // or two, but not a cell for each row passed.
    EXPECT_LE(t.activeCells().size() + static_cast<std::size_t>(t.recycledCount()), 4u)
        << "cells are reused, not made anew";
}

TEST_F(UITableViewTest, LoopingRepeatsTheItemsAndAnEmptyLoopHasNothingToRepeat) {
    UITableView& empty = Make();
    empty.m_Loop = true;
    empty.AddData(Value(1));
    // The item goes before a frame has run, so the loop is laid out with no data at all. A
    // position wrapped around a length of zero would turn into NaN, which the finite check below
    // catches.
    empty.Clear(false);
    Frames(2);
    EXPECT_EQ(empty.cellCount(), 0);
    EXPECT_TRUE(std::isfinite(empty.scrollPosition()));

    UITableView& t = Make(2);
    t.m_Loop = true;
    for (int i = 0; i < 5; ++i) {
        t.AddData(Value(i));
    }
    Frames(1);
    // Copies of the data must also fill whole lines, or item 0 would change its column from one
    // copy to the next. Five items at two per line first come out even after 10 cells, which is
    // five lines.
    EXPECT_EQ(t.cellCount() % 10, 0);
    EXPECT_GE(t.cellCount(), 30);
    for (const auto& ref : t.activeCells()) {
        // Cell 7, for example, shows item 2.
        EXPECT_EQ(ref->dataIndex, ref->cellIndex % 5);
    }
}

TEST_F(UITableViewTest, DataChangedByAnInitHandlerGetsItsCellsInTheSameFrame) {
    UITableView& t = Make();
    t.onCellInit.Add([&](UITableView* table, UITableViewCell*, Value v) {
        // Both conditions hold only for the first item. Once the data is swapped there are two
        // items and neither payload is 0, so the handler does not clear the table again for the
        // cells it caused.
        if (v.AsInteger() == 0 && table->dataCount() == 1) {
            table->Clear(false);
            table->AddData(Value(7));
            table->AddData(Value(8));
        }
    });
    t.AddData(Value(0));
    // A single frame has to do both: build the cell for 0, then notice the change made during that
    // build and lay out 7 and 8.
    Frames(1);
    EXPECT_FALSE(t.dataDirty());
    ASSERT_EQ(t.activeCells().size(), 2u);
    EXPECT_EQ(Payload(t, *t.GetCellAt(0)), 7);
    EXPECT_EQ(Payload(t, *t.GetCellAt(1)), 8);
}

TEST_F(UITableViewTest, SelectionFollowsItsLimit) {
    UITableView& t = Make();
    for (int i = 0; i < 2; ++i) {
        t.AddData(Value(i));
    }
    Frames(1);
    std::vector<std::string> heard;
    t.onSelected.Add(
        [&](UITableView*, Value v) { heard.push_back("+" + std::to_string(v.AsInteger())); });
    t.onDeselected.Add(
        [&](UITableView*, Value v) { heard.push_back("-" + std::to_string(v.AsInteger())); });
    t.onSelectionChanged.Add([&](UITableView*) { heard.push_back("changed"); });
    t.HandleClick(t.GetCellAt(0), nullptr, true);
    t.HandleClick(t.GetCellAt(1), nullptr, true);
    // With room for one selection, the second click first gives up item 0 and then takes item 1.
    // Listeners hear of the change once for the whole exchange, after both steps.
    EXPECT_EQ(heard, (std::vector<std::string>{"+0", "changed", "-0", "+1", "changed"}));
    heard.clear();
    t.HandleClick(t.GetCellAt(1), nullptr, true);
    EXPECT_TRUE(heard.empty()) << "a single selection is not cleared by clicking it again";
    // Code can clear what a click cannot.
    t.SetSelectAt(1, false);
    EXPECT_EQ(t.selectedCount(), 0);

    // A limit of three: full means dimmed and closed; a lowered limit leaves no stray selection.
    UITableView& m = Make();
    m.setMaxSelection(3);
    for (int i = 0; i < 2; ++i) {
        m.AddData(Value(i));
    }
    for (int i = 0; i < 4; ++i) {
        m.AddData(Value(10 + i));
    }
    Frames(1);
    for (int i = 2; i < 5; ++i) {
        m.SetSelectAt(i, true);
    }
    // The limit of three is reached, so this fourth request is refused; it does not push out an
    // older selection.
    m.SetSelectAt(5, true);
    EXPECT_EQ(m.selectedIndices(), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(m.IsDimmed(0));
    EXPECT_EQ(m.GetCellAt(0)->state(), UITableViewCell::State::Dimmed);
    // Giving up one of the three opens the table again, and the unselected cells lose their dimmed
    // look at once, without a frame in between.
    m.SetSelectAt(3, false);
    EXPECT_EQ(m.GetCellAt(0)->state(), UITableViewCell::State::Normal);
    // Items 2 and 4 are still selected from before. The next selection under the limit of one has
    // to drop both of them, not just one.
    m.setMaxSelection(1);
    m.SetSelectAt(0, true);
    EXPECT_EQ(m.selectedIndices(), (std::vector<int>{0}));
    for (int i = 1; i < m.dataCount(); ++i) {
        EXPECT_FALSE(m.IsSelected(i)) << i;
    }

    m.SetDisableAt(1, true);
    int clicks = 0;
    m.onCellClick.Add([&](UITableView*, UITableViewCell*, SceneObject*, Value) { ++clicks; });
    // The click is still reported to onCellClick, hence the count of 1; only the selection ignores
    // it.
    m.HandleClick(m.GetCellAt(1), nullptr, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(m.IsSelected(1)) << "a disabled item ignores clicks for the selection";
}

TEST_F(UITableViewTest, APressRepeatsOnlyWhileItLastsAndTheTableIsOn) {
    UITableView& t = Make();
    t.AddData(Value(1));
    Frames(1);
    std::vector<std::string> heard;
    t.onCellPress.Add(
        [&](UITableView*, UITableViewCell*, SceneObject*, Value) { heard.push_back("press"); });
    t.onCellDelayPress.Add(
        [&](UITableView*, UITableViewCell*, SceneObject*, Value) { heard.push_back("delay"); });
    t.onCellLongPress.Add(
        [&](UITableView*, UITableViewCell*, SceneObject*, Value) { heard.push_back("long"); });
    t.onCellPointerUp.Add(
        [&](UITableView*, UITableViewCell*, SceneObject*, Value) { heard.push_back("up"); });
    t.HandlePress(true, t.GetCellAt(0), nullptr);
    // The one second holds the first report, the delayed one and then the repeats, so a frame
    // counts as a thirtieth of a second here.
    Frames(30);  // one second
    t.HandlePress(false, t.GetCellAt(0), nullptr);
    Frames(10);
    // One press, one delay, at least three longs and one up.
    ASSERT_GE(heard.size(), 6u);
    EXPECT_EQ(heard[0], "press");
    EXPECT_EQ(heard[1], "delay");
    // Ten more frames ran after the release, so an "up" at the end also shows that the repeats
    // stopped with it.
    EXPECT_EQ(heard.back(), "up");
    auto longs = std::count(heard.begin(), heard.end(), "long");
    EXPECT_GE(longs, 3);
    EXPECT_LE(longs, 4);

    // A press handler that turns the table off leaves no timer behind.
    heard.clear();
    // Set replaces the recording handler from above, so the press itself adds nothing to the list.
    // The delay and long press handlers are still there and would write to it if a timer went on.
    t.onCellPress.Set([&](UITableView* table, UITableViewCell*, SceneObject*, Value) {
        table->setEnabled(false);
    });
    t.HandlePress(true, t.GetCellAt(0), nullptr);
    Frames(30);
    EXPECT_TRUE(heard.empty());
}

TEST_F(UITableViewTest, SnapsClampToTheLastLineAndJumpsWithoutLinesGoToTheStart) {
    UITableView& t = Make();
    t.m_Snapping = true;
    t.AddData(Value(0));
    t.AddData(Value(1), "b");
    t.AddData(Value(2), "b");
    t.AddData(Value(3), "b");
    Frames(1);
    // Line 3 starts at 210 and is 80 long; the content ends at 290, the maximum is 190.
    std::vector<int> snapped;
    t.onSnapCompleted.Add([&](UITableView*, int line) { snapped.push_back(line); });
    t.setScrollPosition(140);  // past the middle of line 1 (50 to 130)
    // Enough frames for the snap to finish and for a second report to show up if there were one.
    Frames(12);
    EXPECT_NEAR(t.scrollPosition(), 130.0f, 0.01f);
    EXPECT_EQ(snapped, std::vector<int>{2}) << "reported once";
    // An immediate jump while a snap runs is not undone by the snap.
    t.setScrollPosition(60);  // snaps back to line 1 at 50
    // Two frames let the snap towards 50 begin, so that the jump meets it halfway.
    Frames(2);
    t.JumpTo(2);
    Frames(12);
    EXPECT_NEAR(t.scrollPosition(), 130.0f, 0.01f);

    // A last line longer than twice the viewport: past its middle the snap stays on it.
    UITableView& tall = Make();
    tall.m_Snapping = true;
    tall.AddData(Value(0));
    tall.AddData(Value(1), "tall");
    Frames(1);
    // The content is 50 + 250 = 300 long, less the viewport's 100.
    ASSERT_EQ(tall.maxScrollPosition(), 200.0f);
    tall.setScrollPosition(190);  // line 1 runs from 50 to 300
    Frames(12);
    EXPECT_NEAR(tall.scrollPosition(), 50.0f, 0.01f) << "back to the last line's start, not 0";

    // Lines behind a padding are snapped to where they are.
    UITableView& padded = Make();
    padded.m_Snapping = true;
    padded.m_Padding.top = 20;
    for (int i = 0; i < 6; ++i) {
        padded.AddData(Value(i));
    }
    Frames(1);
    padded.setScrollPosition(100);  // past the middle of line 1 (70 to 120)
    Frames(12);
    EXPECT_NEAR(padded.scrollPosition(), 120.0f, 0.01f);

    UITableView& none = Make();
    none.JumpTo(5, 0.3f);
    Frames(2);
    EXPECT_EQ(none.scrollPosition(), 0.0f);

    UITableView& grid = Make(2);
    for (int i = 0; i < 20; ++i) {
        grid.AddData(Value(i));
    }
    Frames(1);
    std::vector<int> reported;
    grid.onSnapCompleted.Add([&](UITableView*, int line) { reported.push_back(line); });
    grid.JumpTo(7, 0.3f);
    Frames(15);
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_EQ(grid.scrollPosition(), 150.0f);
    grid.JumpTo(0);
    Frames(2);
    EXPECT_EQ(reported, std::vector<int>{3}) << "an immediate jump reports nothing";
}

TEST_F(UITableViewTest, CurvedCellsSitOnTheArc) {
    // With the viewport's pivot at its centre the arc's middle is the viewport's middle. A
    // 60-wide viewport and 30-wide cells bulge by 45.
    auto& t = Make<UICurveTableView>(1, {0.5f, 0.5f}, {60, 100});
    auto& longer = Make<UILongCurveTableView>(1, {0.5f, 0.5f}, {60, 100});
    for (int i = 0; i < 10; ++i) {
        t.AddData(Value(i));
        longer.AddData(Value(i));
    }
    Frames(2);
    ASSERT_NE(t.GetCellAt(1), nullptr);
    // Cell 1 starts 50 below the top, which is the middle of the 100-high viewport, so a cell's
    // place on the arc goes by its top edge.
    EXPECT_NEAR(t.GetCellAt(1)->transform().localPosition().x, 45.0f, 0.01f) << "at the middle";
    EXPECT_NEAR(t.GetCellAt(0)->transform().localPosition().x, 0.0f, 0.01f) << "at the top";
    // The position along the scroll axis is kept apart from the shift sideways and stays that of a
    // straight list.
    EXPECT_EQ(t.localPosY[1], -50.0f);
    // At the top edge the angle passes the long variant's cap: out by the bulge, kept height.
    ASSERT_NE(longer.GetCellAt(0), nullptr);
    EXPECT_NEAR(longer.GetCellAt(0)->transform().localPosition().x, -45.0f, 0.01f);
    EXPECT_EQ(longer.GetCellAt(0)->transform().localPosition().y, 0.0f);
    EXPECT_NEAR(longer.GetCellAt(1)->transform().localPosition().x, 45.0f, 0.01f);
}

TEST_F(UITableViewTest, CellElementsReportClicksWithTheirTargetAndSound) {
    SceneObject& view = Viewport();
    auto& t = view.AddComponent<UITableView>();
    auto& cell = Template<UITableViewCell>(view, "row", {100, 50});
    auto* button = new SceneObject("Button");
    // Both elements join the template before the table goes live. No trigger is added here; the
    // loop below finds one on each element of the cell that the table made.
    button->transform().SetParent(&cell.transform(), false);
    button->AddComponent<Orrin::Button>();
    button->AddComponent<TableViewCellSound>();
    auto* toggle = new SceneObject("Toggle");
    toggle->transform().SetParent(&cell.transform(), false);
    toggle->AddComponent<Orrin::Toggle>();
    toggle->AddComponent<TableViewCellSound>().soundId = "";
    t.m_CellList.emplace_back(&cell);
    view.SetActive(true);
    std::vector<std::string> played;
    TableViewCellSound::SetPlayer([&](std::string_view id) { played.emplace_back(id); });
    std::vector<std::string> targets;
    t.onCellClick.Add([&](UITableView*, UITableViewCell*, SceneObject* target, Value v) {
        targets.push_back(target->name() + "=" + std::to_string(v.AsInteger()));
    });
    t.AddData(Value(5));
    Frames(2);
    UITableViewCell* shown = t.GetCellAt(0);
    ASSERT_NE(shown, nullptr);
    Orrin::PointerEventData e;
    for (const char* name : {"Button", "Toggle"}) {
        // Looked up in the shown cell and not in the template, since it is the table's own cell
        // that reports to the table.
        auto* trigger =
            shown->transform().Find(name)->sceneObject().GetComponent<UITableViewCellTrigger>();
        ASSERT_NE(trigger, nullptr) << name;
        trigger->OnPointerClick(e);
    }
    // The target is the element that was hit, not the cell around it, and the value is the item of
    // the cell it sits in.
    EXPECT_EQ(targets, (std::vector<std::string>{"Button=5", "Toggle=5"}));
    EXPECT_EQ(played, std::vector<std::string>{"Button_click"}) << "an empty id plays nothing";
    // A click on an element inside the cell also selects the item, and the second click, on the
    // toggle, leaves it selected.
    EXPECT_TRUE(t.IsSelected(0));
}
