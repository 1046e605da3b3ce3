// The cell group in the real client: data handed to script renderers, clicks from the controls
// inside the cells, the bounded selection, the release of render tables, and item slots.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/PointerEventData.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"
#include "ui/widgets/groups/UIGroup.h"
#include "ui/widgets/groups/UIGroupCell.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

// Tests run against a cell group whose renderer manager is a small script table. The renderer
// callbacks append to the global `log`, so one string shows which callbacks ran and in which
// order.
class GroupScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        // Each note ends in a comma, so rendering 'a' into cell 0 leaves "set0=a,". The table put
        // in `cell.render` keeps the index the cell had when it was rendered, and the later click,
        // selection and release notes print that index.
        Lua("log = ''\n"
            "function note(s) log = log .. s .. ',' end\n"
            "UIGroupRendererMgr = {}\n"
            "function UIGroupRendererMgr.SetRenderer(mgr, cell, data)\n"
            "  note('set' .. cell:GetIndex() .. '=' .. tostring(data))\n"
            "  cell.render = { i = cell:GetIndex(),\n"
            "    onClick = function(r, go) note('click' .. r.i) end,\n"
            "    onSelected = function(r) note('sel' .. r.i) end,\n"
            "    onDeselected = function(r) note('desel' .. r.i) end,\n"
            "    release = function(r) note('release' .. r.i) end }\n"
            "end");
    }

    /// A group of `count` cells; cell 0 is a button itself, cell 1 holds a button.
    UIGroup& MakeGroup(int count, int maxSelection, bool cancelable) {
        // The object stays inactive while the limits, renderer name and cells are filled in, so
        // the group first becomes active with its setup complete.
        auto* object = new Orrin::SceneObject("Group");
        object->SetActive(false);
        auto& group = object->AddComponent<UIGroup>();
        group.m_MaxSelection = maxSelection;
        group.m_Cancelable = cancelable;
        group.cellRender = "slot";
        for (int i = 0; i < count; ++i) {
            auto* cell = new Orrin::SceneObject("Cell");
            cell->ReplaceTransform(Orrin::RectTransform::StaticType());
            cell->transform().SetParent(&object->transform(), false);
            if (i == 0) {
                cell->AddComponent<Orrin::Button>();
            }
            if (i == 1) {
                auto* inner = new Orrin::SceneObject("Inner");
                inner->ReplaceTransform(Orrin::RectTransform::StaticType());
                inner->transform().SetParent(&cell->transform(), false);
                inner->AddComponent<Orrin::Button>();
                // Set only when `count` is at least 2; a smaller group leaves the pointer as it
                // was.
                innerButton = inner;
            }
            group.m_Cells.emplace_back(cell);
        }
        object->SetActive(true);
        lua_State* L = client->script();
        // Scripts reach the group as the global `g`, and a further call rebinds `g` to the newer
        // group.
        Lua::Convert<UIGroup*>::Push(L, &group);
        lua_setglobal(L, "g");
        Frames(1);
        return group;
    }

    // Returns the notes since the last call and empties the log. Tests also call it for that
    // effect alone, to drop setup notes before the step they check.
    std::string Log() {
        std::string text = Eval("log");
        Lua("log = ''");
        return text;
    }

    Orrin::SceneObject* innerButton = nullptr;
};

}  // namespace

TEST_F(GroupScriptTest, ItemsAreKeptAndOnlyExistingCellsRendered) {
    UIGroup& group = MakeGroup(5, 1, false);
    Lua("changes = 0; g.onDataChange = function(gr, cell, data) changes = changes + 1 end\n"
        "g:AddDataList({'a', 'b', 'c'})");
    EXPECT_EQ(Log(), "set0=a,set1=b,set2=c,");
    // Cell 4 exists but only three items were added, so its data reads nil.
    EXPECT_EQ(Eval("g:GetData(g:GetCell(4))"), "nil");
    EXPECT_EQ(Eval("g:GetData(g:GetCell(1))"), "b");
    Lua("g:AddData('d'); g:AddData('e'); g:AddData('f')");
    EXPECT_EQ(Log(), "set3=d,set4=e,") << "the sixth item has no cell";
    EXPECT_EQ(group.GetDataCount(), 6);
    // Index 5 is a stored item without a cell: it changes silently. Indices 9 and -1 lie outside
    // the six items and are ignored, so the count stays 6.
    Lua("g:SetData(5, 'F'); g:SetData(9, 'x'); g:SetData(-1, 'x'); g:SetData(0, 'A')");
    EXPECT_EQ(Log(), "set0=A,") << "only an existing cell is rendered";
    EXPECT_EQ(Eval("g.datas[6]"), "F") << "lists are 1-based in scripts";
    EXPECT_EQ(group.GetDataCount(), 6);
    // The callback runs once per rendered cell, not per item: three from the list, two for 'd' and
    // 'e', one for 'A'. 'f' and 'F' add nothing.
    EXPECT_EQ(EvalInt("changes"), 6);
    EXPECT_EQ(Eval("g:GetCell(5)"), "nil");
}

TEST_F(GroupScriptTest, SelectionFollowsItsLimit) {
    struct Case {
        int max;
        bool cancelable;
        const char* clicks;
        const char* expected;
    };
    // With a limit of 1, a click on another cell moves the selection, and `cancelable` decides
    // whether a second click on the same cell clears it. With a limit of 2, a third cell is
    // clicked but not selected until one is freed. A limit of 0 sets no bound. In both of those, a
    // second click deselects although `cancelable` is false.
    const Case cases[] = {
        {1, false, "0 0", "click0,sel0,click0,"},
        {1, true, "0 0", "click0,sel0,click0,desel0,"},
        {1, false, "0 2", "click0,sel0,click2,desel0,sel2,"},
        {2, false, "0 1 2 1", "click0,sel0,click1,sel1,click2,click1,desel1,"},
        {0, false, "0 1 0", "click0,sel0,click1,sel1,click0,desel0,"},
    };
    for (const Case& c : cases) {
        UIGroup& group = MakeGroup(3, c.max, c.cancelable);
        Lua("g:AddDataList({1, 2, 3})");
        Log();
        // The pattern '%d' takes one digit at a time, so the cell indices in `clicks` must stay
        // below 10.
        Lua(std::string("for i in ('") + c.clicks +
            "'):gmatch('%d') do local cell = g:GetCell(tonumber(i)); "
            "g:HandleClick(cell, cell.sceneObject) end");
        EXPECT_EQ(Log(), c.expected) << c.clicks << " max " << c.max;
        // The old group goes before the next case builds its own, and the release notes this
        // causes are dropped so that they don't end up in the next expected string.
        Orrin::Object::DestroyImmediate(&group.sceneObject());
        Log();
    }
}

TEST_F(GroupScriptTest, ControlsInsideCellsClickOnceThroughTheirTrigger) {
    UIGroup& group = MakeGroup(2, 1, false);
    Lua("g:AddDataList({1, 2})");
    Log();
    Orrin::SceneObject& first = group.GetCell(0)->sceneObject();
    std::vector<Orrin::Component*> triggers;
    first.GetComponents(UIGroupCellTrigger::StaticType(), triggers);
    EXPECT_EQ(triggers.size(), 1u) << "a cell that is a button gets no second trigger";
    // The test never adds this trigger itself; it must come from the group's own setup of the
    // button inside cell 1.
    auto* inner = innerButton->GetComponent<UIGroupCellTrigger>();
    ASSERT_NE(inner, nullptr);
    Orrin::PointerEventData event;
    inner->OnPointerClick(event);
    EXPECT_EQ(Log(), "click1,sel1,");
    inner->OnBeginDrag();
    inner->OnPointerClick(event);
    EXPECT_EQ(Log(), "") << "no click while dragging";
}

TEST_F(GroupScriptTest, DestroyingReleasesEveryRenderTable) {
    UIGroup& group = MakeGroup(3, 1, false);
    // After the clear only item 0 is filled again, yet cells 1 and 2 still hold tables from the
    // first fill. Destroying the group must release those too, and cell 0's only once although it
    // was rendered twice.
    Lua("g:AddDataList({1, 2, 3}); g:ClearData(); g:AddData({9})");
    Log();
    Orrin::Object::DestroyImmediate(&group.sceneObject());
    EXPECT_EQ(Log(), "release0,release1,release2,");
}

TEST_F(GroupScriptTest, AnItemSlotHoldsTheReferencesScriptsGiveIt) {
    Lua("slot = Orrin.SceneObject('Slot'); keep = slot; item = slot:AddComponent(Dorva.UIItem)\n"
        "count = slot:AddComponent(Orrin.UI.Text); item.Count = count");
    // The comparison asks for the very component the script assigned, and a reference never set
    // must read nil.
    EXPECT_EQ(Eval("item.Count == count and item.Icon == nil"), "true");
}
