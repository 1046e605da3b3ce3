// The game's small interface components and the scroller, driven from scripts in the real
// client.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"
#include "ui/widgets/lists/UIScroller.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

class WidgetsScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }

    /// A scene object with a rect transform of `size`, as the script global `name`.
    Orrin::RectTransform& RectGlobal(const char* name, Orrin::Vector2 size) {
        // The replaced transform comes back as the base type; the cast holds because the rect type
        // was the one asked for. C++ gets the rect to lay out, while the script global holds the
        // scene object, which is what scripts call AddComponent on.
        auto* object = new Orrin::SceneObject(name);
        auto& rect = static_cast<Orrin::RectTransform&>(
            object->ReplaceTransform(Orrin::RectTransform::StaticType()));
        rect.setSizeDelta(size);
        lua_State* L = client->script();
        Lua::Convert<Orrin::SceneObject*>::Push(L, object);
        lua_setglobal(L, name);
        return rect;
    }
};

}  // namespace

TEST_F(WidgetsScriptTest, GradientAndHitTargetAreScriptComponents) {
    Lua("o = Orrin.SceneObject('g'); keep = o\n"
        "g = o:AddComponent(Dorva.UIGradient); g.topColor = Orrin.Color(1, 0, 0, 1); g:Refresh()\n"
        "r = o:AddComponent(Dorva.UIRect)");
    EXPECT_EQ(Eval("g.topColor == Orrin.Color(1, 0, 0, 1)"), "true");
    // Only the top colour was assigned, so this is the default: opaque black.
    EXPECT_EQ(Eval("g.bottomColor == Orrin.Color(0, 0, 0, 1)"), "true");
    EXPECT_EQ(Eval("o:GetComponent(Dorva.UIRect) == r"), "true");
}

TEST_F(WidgetsScriptTest, ScriptsPlaceTheScrollerAndHearItsListsOnly) {
    Orrin::RectTransform& view = RectGlobal("view", {100, 100});
    Orrin::RectTransform& content = RectGlobal("content", {100, 300});
    content.SetParent(&view, false);
    // Anchors and pivot all sit at the top left corner, so the anchored y is simply how far the
    // content has been pushed up. The checks below depend on that.
    content.setAnchorMin({0, 1});
    content.setAnchorMax({0, 1});
    content.setPivot({0, 1});
    Lua("heard = 0\n"
        "s = view:AddComponent(Dorva.UIScroller)\n"
        "s.onValueChanged = function(v) heard = heard + 1 end\n"
        "s:SetTableViewParent(view)");
    // The content is set as a template would set it.
    lua_State* L = client->script();
    // The scroller is read while it is still on the stack, then popped to restore the height. The
    // global s goes on holding it for the script.
    lua_getglobal(L, "s");
    auto* scroller = Lua::Convert<UIScroller*>::Check(L, -1);
    lua_pop(L, 1);
    ASSERT_NE(scroller, nullptr);
    scroller->setContent(&content);
    Lua("s.normalizedPosition = 0");
    // Position 0 is the bottom of the list: content 300 high in a view of 100 can move 300 - 100 =
    // 200.
    EXPECT_EQ(content.anchoredPosition().y, 200.0f);
    // The frames give the scroller time to drift or to raise its event after the jump; it must do
    // neither.
    Frames(3);
    EXPECT_EQ(Eval("s.content == content.transform"), "true");
    EXPECT_EQ(Eval("s.normalizedPosition"), "0.0");
    EXPECT_EQ(Eval("s.m_Dragging"), "false");
    EXPECT_EQ(EvalInt("heard"), 0) << "the scroller raises its event never";
    // A script may forward a drag to it.
    Lua("e = Orrin.EventSystems.PointerEventData(); e.position = Orrin.Vector2(50, 50)\n"
        "s:OnInitializePotentialDrag(e); s:OnBeginDrag(e); dragging = s.m_Dragging\n"
        "s:OnDrag(e); s:OnScroll(e); s:OnEndDrag(e)");
    // The flag was sampled between the begin and the end of the drag, so it has to be true there
    // and false again once OnEndDrag has run.
    EXPECT_EQ(Eval("dragging"), "true");
    EXPECT_EQ(Eval("s.m_Dragging"), "false");
}
