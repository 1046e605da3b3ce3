// The sample's bag of 10,000 items in the real client: injected touches fling its grid and
// spring it back, snap its list, jump, pick several items and long-press a row, and every cell
// on screen shows its own item while only about a viewport of cells exists. The pager inside
// the feed turns on a horizontal swipe, wraps around, and hands a vertical one to the feed; the
// curve table's cells lie on their arc.
#include "host/object/World.h"
#include "host/platform/Input.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so a wrong path shows up only later, when the script or prefab is used.
std::string SampleFile(const std::string& path) {
    std::ifstream file(std::string(DORVA_SAMPLE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Opens the sample screen for each test and talks to it through Lua globals: a Lua call stores its
// results in globals, and Eval, EvalInt or Number reads them back one at a time.
class BagListsTest : public Dorva::Testing::ClientFixture {
protected:
    // The files and the entry script have to be in place before the client boots. The entry script
    // opens the screen and defines At, Cells, PageShown, Arc and LineStart as globals, so the C++
    // helpers can name them only after StartScripts has run.
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/BagLists.lua", SampleFile("Lua/Sample/BagLists.lua"));
        AddFile("Assets/ResourcesAB/UI/BagLists.prefab",
                SampleFile("Assets/ResourcesAB/UI/BagLists.prefab"));
        // The catalogue is as the client starts it: nothing initialises it again.
        SetEntry(R"(
            BagLists = require('Sample.BagLists')
            screen = BagLists.Open()
            -- A point of a component's rectangle on the overlay canvas (screen pixels).
            function At(component, fx, fy)
                local c = component.transform:GetWorldCorners()
                return c[1].x + (c[3].x - c[1].x) * (fx or 0.5), c[1].y + (c[3].y - c[1].y) * (fy or 0.5)
            end
            -- The cells of a list: those on screen, how many of them show another item than
            -- their own, and every cell the list owns.
            function Cells(list)
                local content = list.content
                local shown, wrong = 0, 0
                for i = 0, content.childCount - 1 do
                    local child = content:GetChild(i)
                    local cell = child:GetComponent(Dorva.UITableViewCell)
                    if cell and child.sceneObject.activeSelf then
                        shown = shown + 1
                        local item = list:GetDataAt(cell.dataIndex)
                        local label = child:Find("Label")
                        if item.name ~= "banner" and (label == nil or
                                label:GetComponent(Orrin.UI.Text).text ~= BagLists.TextOf(item)) then
                            wrong = wrong + 1
                        end
                    end
                end
                local parked = list.sceneObject.transform:Find("RecycledContainer")
                return shown, wrong, shown + (parked and parked.childCount or 0)
            end
            -- The text of the page that fills the pager, or nil while none does.
            function PageShown(pager)
                local v = pager.transform:GetWorldCorners()
                local middle = (v[1].x + v[3].x) / 2
                local content = pager.content
                for i = 0, content.childCount - 1 do
                    local child = content:GetChild(i)
                    local c = child:GetWorldCorners()
                    if child.sceneObject.activeSelf and math.abs((c[1].x + c[3].x) / 2 - middle) < 1 then
                        return child:Find("Label"):GetComponent(Orrin.UI.Text).text
                    end
                end
            end
            -- The curve table's cells whose centres lie inside its viewport, how many of them are
            -- off the arc through its left edge's ends and the bulge A in its middle, and the
            -- largest distance from its left edge. Screen pixels.
            function Arc(curve)
                local v = curve.transform:GetWorldCorners()
                local w, h = v[3].x - v[1].x, v[3].y - v[1].y
                local middle = (v[1].y + v[3].y) / 2
                local content = curve.content
                local shown, off, widest, a, r = 0, 0, -1e9, nil, nil
                for i = 0, content.childCount - 1 do
                    local child = content:GetChild(i)
                    local c = child:GetWorldCorners()
                    local x = (c[1].x + c[3].x) / 2 - v[1].x
                    local y = (c[1].y + c[3].y) / 2 - middle
                    if child.sceneObject.activeSelf and math.abs(y) < h / 2 then
                        a = w - (c[3].x - c[1].x) / 2
                        r = (4 * a * a + h * h) / (8 * a)
                        shown = shown + 1
                        widest = math.max(widest, x)
                        if math.abs(math.sqrt((x - (a - r)) ^ 2 + y ^ 2) - r) > 1 then
                            off = off + 1
                        end
                    end
                end
                return shown, off, widest, a
            end
            -- Where line n of the list starts: rows are 60 high, every seventh item 100, 4 apart.
            function LineStart(n)
                local at = 0
                for i = 1, n do
                    at = at + (i % 7 == 0 and 100 or 60) + 4
                end
                return at
            end
        )");
        Boot();
        StartScripts();
        Frames(2);
    }

    // The control is a Lua expression, pasted into the call as it stands. The fractions run from
    // the rectangle's bottom left corner, so fy 0.97 lies just under the top edge and fy 0.2 near
    // the bottom.
    Orrin::Vector2 At(const std::string& control, float fx = 0.5f, float fy = 0.5f) {
        Lua("atX, atY = At(" + control + ", " + std::to_string(fx) + ", " + std::to_string(fy) +
            ")");
        return {std::stof(Eval("atX")), std::stof(Eval("atY"))};
    }

    /// Presses, moves in `steps` frames, optionally holds still, and lets go.
    void Drag(Orrin::Vector2 from, Orrin::Vector2 to, int steps, int hold = 0) {
        // The press gets a frame of its own, so the UI sees the finger go down at the start point
        // before it moves.
        Orrin::Input::PressTouch(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast avoids integer division, which would hold the finger at the start until the
            // last step. From y 100 to y 500 in 4 steps, the finger visits 200, 300, 400 and 500.
            Orrin::Input::MoveTouch(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        // Holding adds frames without movement before the release. With no hold the finger leaves
        // one frame after its last step, still in motion, as a fling needs.
        for (int i = 0; i < hold; ++i) {
            Orrin::Input::MoveTouch(0, to);
            Frames(1);
        }
        Orrin::Input::ReleaseTouch(0, to);
        Frames(1);
    }

    /// Every cell on screen shows its own item, and the list owns at most `most` cells.
    void ExpectCellsTrue(const std::string& list, int most) {
        // The owned count adds the parked cells to those on screen, so the limit covers the
        // recycling pool too. The check that some cell is shown matters because an empty list
        // would also report no wrong cells.
        Lua("shown, wrong, owned = Cells(" + list + ")");
        EXPECT_GT(EvalInt("shown"), 0) << list;
        EXPECT_EQ(EvalInt("wrong"), 0) << list;
        EXPECT_LE(EvalInt("owned"), most) << list;
    }

    // std::stod throws on text that is not a number, such as "nil", so a missing value ends the
    // test instead of passing as 0.
    double Number(const std::string& expression) { return std::stod(Eval(expression)); }
};

TEST_F(BagListsTest, AFlingCarriesTheGridOnAndAPullPastTheStartSpringsBack) {
    EXPECT_EQ(EvalInt("screen.grid.dataCount"), 10000);
    // Five a line, 126 apart, in a 620 high viewport: six lines show, seven at most.
    ExpectCellsTrue("screen.grid", 40);
    ExpectCellsTrue("screen.list", 16);

    // The finger moves up by 0.6 of the 620 high viewport, 372 units, which carries the grid
    // towards later items and makes scrollPosition grow.
    Drag(At("screen.grid", 0.5f, 0.2f), At("screen.grid", 0.5f, 0.8f), 3);
    double released = Number("screen.grid.scrollPosition");
    EXPECT_GT(released, 300.0);
    Frames(20);
    double carried = Number("screen.grid.scrollPosition");
    EXPECT_GT(carried, released + 50.0) << "the fling goes on after the finger leaves";
    Frames(90);
    // Ninety further frames may add less than 400, about 4.4 a frame on average.
    EXPECT_NEAR(Number("screen.grid.scrollPosition"), carried, 400.0) << "and slows down";
    ExpectCellsTrue("screen.grid", 40);
    // More than 60 fills with at most 40 cells means that some cells were filled more than once.
    EXPECT_GT(EvalInt("screen.shown"), 60) << "cells were filled again as they came back";

    // Back to the start, then a pull beyond it: the grid gives, then springs back.
    Lua("screen.grid:JumpTo(0)");
    Frames(2);
    Drag(At("screen.grid", 0.5f, 0.7f), At("screen.grid", 0.5f, 0.4f), 4);
    // Read one frame after the finger lifts, before the 60 frames given to the spring.
    EXPECT_LT(Number("screen.grid.scrollPosition"), -20.0);
    Frames(60);
    EXPECT_NEAR(Number("screen.grid.scrollPosition"), 0.0, 1.0);
    ExpectCellsTrue("screen.grid", 40);
}

TEST_F(BagListsTest, TheListSnapsToALineAndJumpsFarAway) {
    Drag(At("screen.list", 0.5f, 0.3f), At("screen.list", 0.5f, 0.5f), 4, 3);
    Frames(60);
    // An assertion that stops the test, because LineStart loops up to its argument and a nil limit
    // would raise a Lua error.
    ASSERT_NE(Eval("screen.snappedLine"), "nil");
    // Lines count from 0, so LineStart(7) adds the heights of items 1 to 7: six times 64 plus 104,
    // which is 488.
    EXPECT_NEAR(Number("screen.list.scrollPosition"), Number("LineStart(screen.snappedLine)"), 1.0);
    ExpectCellsTrue("screen.list", 16);

    Lua("screen.list:JumpTo(5000)");
    Frames(2);
    // The lines before the target hold 714 tall items, so the start is 5000 * 64 + 714 * 40 =
    // 348560. A jump that took every row for 60 high would miss it by far.
    EXPECT_NEAR(Number("screen.list.scrollPosition"), Number("LineStart(5000)"), 1.0);
    ExpectCellsTrue("screen.list", 16);
    Lua("first = screen.list.content:GetChild(0):GetComponent(Dorva.UITableViewCell).dataIndex");
    // Child 0 is whichever cell comes first in the hierarchy, not necessarily the top one on
    // screen, so any index from 4988 to 5012 passes.
    EXPECT_NEAR(static_cast<double>(EvalInt("first")), 5000.0, 12.0);
}

TEST_F(BagListsTest, TheGridKeepsThreePicksAndALongPressNamesTheRow) {
    // With five cells a line, these fractions hit the middles of the first four columns. The
    // fourth tap goes beyond the limit of three and must not raise the count.
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f}) {
        Tap(At("screen.grid", fx, 0.9f));
    }
    EXPECT_EQ(EvalInt("screen.grid.selectedCount"), 3);
    EXPECT_EQ(Eval("screen.status.text"), "已选 3 件 · 3 picked");

    Orrin::Vector2 row = At("screen.list", 0.5f, 0.97f);  // the first row
    Orrin::Input::PressTouch(0, row);
    // No move is injected while the finger is down, so the press cannot turn into a drag of the
    // list.
    Frames(30);
    Orrin::Input::ReleaseTouch(0, row);
    Frames(1);
    EXPECT_EQ(EvalInt("screen.longPressed"), 1);
    EXPECT_EQ(Eval("screen.status.text"), "长按 Long press: #1 剑 Sword");
}

TEST_F(BagListsTest, ThePagerTurnsOnASideSwipeAndPassesAnUpwardOneToItsList) {
    // Stops the test here when there is no pager, since At would index nil.
    ASSERT_NE(Eval("screen.pager"), "nil");
    Orrin::Vector2 middle = At("screen.pager");
    // A leftward swipe brings in the next page. The feed's position is checked as well, because
    // the pager sits inside the feed and the swipe must not scroll both.
    Drag(middle, middle + Orrin::Vector2(-150, 0), 4);
    Frames(30);
    EXPECT_EQ(EvalInt("screen.pager.scrollIndex"), 1);
    EXPECT_NEAR(Number("screen.feed.scrollPosition"), 0.0, 1.0);

    // The start point can be used again because the feed has not moved. This drag begins on the
    // pager too, so only its direction decides that the feed scrolls and the page index stays at
    // 1.
    Drag(middle, middle + Orrin::Vector2(0, 150), 4, 2);
    Frames(30);
    EXPECT_GT(Number("screen.feed.scrollPosition"), 100.0);
    EXPECT_EQ(EvalInt("screen.pager.scrollIndex"), 1);
    ExpectCellsTrue("screen.feed", 16);
}

TEST_F(BagListsTest, TheLoopingPagerWrapsFromItsLastPageToItsFirstAndBack) {
    // Indexed by scrollIndex, so the index and the label on screen are checked against each other.
    const char* pages[] = {"每日特惠 Daily deal", "新英雄 New hero", "活动 Event", "公告 News"};
    ASSERT_NE(Eval("screen.pager"), "nil");
    Frames(3);
    EXPECT_EQ(Eval("PageShown(screen.pager) or 'none'"), pages[0]);
    Orrin::Vector2 middle = At("screen.pager");
    // Starting on page 0, leftward swipes give 1, 2 and 3, then wrap to 0 and reach 1. The
    // rightward loop below starts from there: 0, then a wrap to 3, then 2.
    for (int page : {1, 2, 3, 0, 1}) {
        Drag(middle, middle + Orrin::Vector2(-150, 0), 4);
        // The snap needs time to finish: PageShown accepts only a page whose centre is within a
        // pixel of the pager's, and otherwise gives nil, read here as "none".
        Frames(30);
        EXPECT_EQ(EvalInt("screen.pager.scrollIndex"), page);
        EXPECT_EQ(EvalInt("screen.page"), page) << "the snap reports the page it lands on";
        EXPECT_EQ(Eval("PageShown(screen.pager) or 'none'"), pages[page]);
    }
    for (int page : {0, 3, 2}) {
        Drag(middle, middle + Orrin::Vector2(150, 0), 4);
        Frames(30);
        EXPECT_EQ(EvalInt("screen.pager.scrollIndex"), page);
        EXPECT_EQ(Eval("PageShown(screen.pager) or 'none'"), pages[page]);
    }
}

TEST_F(BagListsTest, TheCurveTablesCellsLieOnTheirArcAsItScrolls) {
    EXPECT_EQ(EvalInt("screen.curve.dataCount"), 40);
    // Arc rebuilds the circle from the viewport alone. A bulge of 100 in a height of 400 gives a
    // radius of (40000 + 160000) / 800 = 250 and a centre at x -150, which is 250 away from both
    // (0, 200) and (100, 0).
    Lua("shown, off, widest, bulge = Arc(screen.curve)");
    // Keeps the next check honest: with no cells in view, none would be off the arc either.
    EXPECT_GE(EvalInt("shown"), 4);
    EXPECT_EQ(EvalInt("off"), 0);
    // The tolerance is there because no cell has to sit exactly at mid-height, where the bulge is
    // reached.
    EXPECT_NEAR(Number("widest"), Number("bulge"), 25.0) << "a cell near the middle bulges most";
    ExpectCellsTrue("screen.curve", 12);

    Drag(At("screen.curve", 0.5f, 0.3f), At("screen.curve", 0.5f, 0.7f), 4);
    Frames(60);
    EXPECT_GT(Number("screen.curve.scrollPosition"), 50.0);
    Lua("shown, off, widest, bulge = Arc(screen.curve)");
    EXPECT_GE(EvalInt("shown"), 4);
    EXPECT_EQ(EvalInt("off"), 0) << "the cells slid along the arc";
    ExpectCellsTrue("screen.curve", 12);
}

TEST_F(BagListsTest, ClosingTakesTheScreenAwayAndItOpensAgainAsNew) {
    // The second Close checks that closing a closed screen does no harm.
    Lua("screen.Close(); screen.Close()");
    Frames(2);
    EXPECT_EQ(Eval("Orrin.SceneObject.Find('BagLists(Clone)')"), "nil");
    // Counted after the first close, not before the first opening, so objects that stay loaded
    // from the first use are part of the baseline. Only what the second round adds can fail the
    // last check.
    const std::size_t closed = Orrin::World::Current().objectCount();

    Lua("screen = BagLists.Open()");
    Frames(2);
    ExpectCellsTrue("screen.grid", 40);
    ExpectCellsTrue("screen.curve", 12);
    Lua("screen.Close()");
    Frames(2);
    EXPECT_EQ(Orrin::World::Current().objectCount(), closed) << "nothing is left behind";
}

}  // namespace
