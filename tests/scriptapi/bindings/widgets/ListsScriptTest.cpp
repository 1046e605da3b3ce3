/*
 * Runs a recycling list view in the booted client, with Lua adding the items and handling the
 * callbacks while C++ supplies frames and touches. The fixture builds the canvas, the input
 * objects and a list with one inactive template cell, then publishes the list to scripts. Adding
 * items only changes the data; cells are filled when the next frame runs, so the tests advance a
 * frame before they look at cells. Results are read from script globals and from the list's own
 * active and recycled cells.
 */
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Input.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/StandaloneInputModule.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"
#include "ui/widgets/lists/UITableView.h"

#include <gtest/gtest.h>

using namespace Dorva;
using Orrin::RectTransform;
using Orrin::SceneObject;
using Orrin::Vector2;

namespace {

// A canvas with a 100 x 200 list at the screen's bottom left whose cells are 100 x 50 buttons,
// reachable by scripts as `list`.
class ListsScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        auto* root = new SceneObject("Canvas");
        RectOf(*root);
        root->AddComponent<Orrin::Canvas>();
        root->AddComponent<Orrin::GraphicRaycaster>();
        auto* events = new SceneObject("EventSystem");
        events->AddComponent<Orrin::EventSystem>();
        events->AddComponent<Orrin::StandaloneInputModule>();
        SceneObject& view = Child(*root, "List", {100, 200}, {0, 0});
        view.AddComponent<Orrin::Image>();
        // The list stays inactive until its template is registered, so it first becomes active
        // with a cell to build rows from.
        view.SetActive(false);
        table = &view.AddComponent<UITableView>();
        SceneObject& cell = Child(view, "Cell", {100, 50}, {0, 1});
        cell.AddComponent<Orrin::Image>();
        cell.AddComponent<Orrin::Button>();
        auto& c = cell.AddComponent<UITableViewCell>();
        // `AddDataList` is later given this same name for its items, so the two strings must
        // match.
        c.identifier = "row";
        c.m_SelectedState = Orrin::Ref<SceneObject>(&Child(cell, "Selected", {10, 10}, {0, 1}));
        // The template is only a pattern for rows and must not show or take taps itself.
        cell.SetActive(false);
        table->m_CellList.emplace_back(&c);
        view.SetActive(true);
        lua_State* L = client->script();
        Lua::Convert<UITableView*>::Push(L, table);
        lua_setglobal(L, "list");
    }

    // Gives the object's rectangle transform, replacing a plain transform if needed. Fetch
    // references to the transform after this call, since a replacement makes earlier ones stale.
    static RectTransform& RectOf(SceneObject& o) {
        if (auto* r = dynamic_cast<RectTransform*>(&o.transform())) {
            return *r;
        }
        return static_cast<RectTransform&>(o.ReplaceTransform(RectTransform::StaticType()));
    }
    // `pivot` also serves as both anchors, so at position zero that point of the child lies on the
    // same point of the parent: {0, 0} pins the bottom left corners together, {0, 1} the top left
    // ones.
    static SceneObject& Child(SceneObject& parent, const char* name, Vector2 size, Vector2 pivot) {
        auto* o = new SceneObject(name);
        RectTransform& r = RectOf(*o);
        r.SetParent(&parent.transform(), false);
        r.setAnchorMin(pivot);
        r.setAnchorMax(pivot);
        r.setPivot(pivot);
        r.setSizeDelta(size);
        r.setAnchoredPosition({0, 0});
        return *o;
    }

    // Borrowed from the scene, which holds the component; it is set anew for each test.
    UITableView* table = nullptr;
};

}  // namespace

TEST_F(ListsScriptTest, AScriptFillsTheCellsAndHearsTapsAndSelections) {
    // Items hold ten times their 1-based number, so the item at 0-based index 1 is 20. That makes
    // a mix-up of index and data visible in the checks below.
    Lua(R"(
        filled, clicked, selected = 0, nil, nil
        list.onCellInit = function(t, cell, data)
            filled = filled + 1
            cell.sceneObject.name = 'row ' .. data
        end
        list.onCellClick = function(t, cell, target, data) clicked = data end
        list.onSelected = function(t, data) selected = data end
        for i = 1, 1000 do list:AddData(i * 10) end
        count = list.dataCount
    )");
    EXPECT_EQ(EvalInt("count"), 1000);
    Frames(1);
    EXPECT_EQ(EvalInt("filled"), 4) << "four 50-high rows fill the 200-high list";
    EXPECT_EQ(Eval("list:GetCellAt(1).sceneObject.name"), "row 20");
    // Touches count y from the bottom of the screen. The list spans 0 to 200 and fills from the
    // top, so row 0 covers 150 to 200 and row 1 covers 100 to 150.
    Tap({50, 125});  // the second row
    EXPECT_EQ(EvalInt("clicked"), 20);
    EXPECT_EQ(EvalInt("selected"), 20);
    EXPECT_EQ(EvalInt("list.selectedIndex"), 1);
    EXPECT_EQ(Eval("list:IsSelected(1)"), "true");
    EXPECT_EQ(Eval("list:GetCellAt(1).state"), "2");

    // A finger drags the list up by three rows: new rows show their own items.
    Orrin::Input::PressTouch(0, {50, 30});
    Frames(1);
    // The finger moves in steps of 10 with a frame after each, so the list sees a continuous drag.
    // From 30 to 180 is 150 pixels, or three rows of 50.
    for (int y = 40; y <= 180; y += 10) {
        Orrin::Input::MoveTouch(0, {50, static_cast<float>(y)});
        Frames(1);
    }
    Orrin::Input::ReleaseTouch(0, {50, 180});
    Frames(40);
    EXPECT_GT(table->scrollPosition(), 100.0f);
    for (const auto& ref : table->activeCells()) {
        // A reused cell that was not filled again would keep its former name. The cell at
        // `dataIndex` 3, for instance, must read "row 40".
        EXPECT_EQ(ref->sceneObject().name(), "row " + std::to_string((ref->dataIndex + 1) * 10));
    }
    // A 200-high view that is out of step with the rows touches five of them, so six cells leave
    // one to spare. Creating cells per item instead of reusing them would break this bound.
    EXPECT_LE(table->activeCells().size() + table->recycledCount(), 6u);

    // The jump puts the list near its far end first, so the short list that follows must also
    // correct a position left over from the long one.
    Lua("list:JumpTo(999) list:Clear(false) list:AddDataList({1, 2, 3}, 'row')");
    Frames(1);
    EXPECT_EQ(EvalInt("list.dataCount"), 3);
    // Three rows are shorter than the list: the position reads the negative maximum.
    EXPECT_EQ(EvalInt("list.scrollPosition"), -50);
    // Three rows of 50 less the view's 200 gives 150 - 200 = -50.
    EXPECT_EQ(EvalInt("list.maxScrollPosition"), -50);
    EXPECT_EQ(Eval("list:GetDataAt(5)"), "nil");
}

TEST_F(ListsScriptTest, ItemsFrameCallbacksAddHaveTheirCellsThatFrameFromOneRebuild) {
    // A rebuild recycles every cell on screen and fills the visible ones again, first to last.
    // The list does not move, so each rebuild fills item 0's cell exactly once.
    Lua(R"(
        rebuilds, filled = 0, 0
        list.onCellInit = function(_, cell)
            filled = filled + 1
            if cell.dataIndex == 0 then rebuilds = rebuilds + 1 end
        end
        for batch = 0, 1 do
            Dorva.Scheduler.Update(function()
                for i = 1, 500 do list:AddData(batch * 500 + i) end
            end, 1)
        end
    )");
    // Both scheduled callbacks run within this frame and add 500 items each. The list has to
    // rebuild after the second one, or item 0 would be filled twice or the later items would wait
    // a frame.
    Frames(1);
    EXPECT_EQ(EvalInt("list.dataCount"), 1000);
    EXPECT_EQ(EvalInt("rebuilds"), 1) << "two callbacks' 1,000 items, one rebuild";
    EXPECT_EQ(EvalInt("filled"), 4);
    EXPECT_EQ(table->activeCells().size(), 4u);
    Frames(3);
    EXPECT_EQ(EvalInt("rebuilds"), 1) << "and none in the frames after";
}
