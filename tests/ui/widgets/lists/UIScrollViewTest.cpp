/*
 * Drives a horizontal pager through drags, jumps and data changes, and checks which item it rests
 * on. Pages are 100 wide, so page n rests at scroll position 100 * n. Data changes and jumps are
 * followed by frames before the result is read. In a loop, pageIndex counts the copies at both
 * ends while scrollIndex counts only real items.
 */
#include "ListFixture.h"
#include "ui/widgets/lists/UIScrollView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Dorva;
using Orrin::SceneObject;
using Orrin::Value;
using Orrin::Vector2;

namespace {

class UIScrollViewTest : public Testing::ListFixture {
protected:
    /// A horizontal pager of 100 x 100 pages with `count` items, rebuilt.
    UIScrollView& Make(int count, bool loop = false) {
        SceneObject& view = Viewport();
        auto& pager = view.AddComponent<UIScrollView>();
        pager.m_Direction = UIScroller::Direction::Horizontal;
        pager.m_Loop = loop;
        pager.m_CellList.emplace_back(&Template<UIScrollViewCell>(view, "page", {100, 100}));
        // The viewport comes inactive, so direction, loop and cell template are all set before the
        // pager wakes.
        view.SetActive(true);
        for (int i = 0; i < count; ++i) {
            pager.AddData(Value(i));
        }
        Frames(3);
        return pager;
    }
    // A negative dx turns to the next page, a positive one to the previous. The frame between drag
    // and release gives the movement a duration, 25 units in 1/30 s; the ten after it leave a
    // third of a second for the snap.
    void Swipe(UIScrollView& pager, float dx) {
        Drag(pager, {50, 50}, {50 + dx, 50});
        Frames(1);
        Release(pager, {50 + dx, 50});
        Frames(10);
    }
};

}  // namespace

TEST_F(UIScrollViewTest, SwipesTurnOnePageAndNeverPastTheLast) {
    UIScrollView& pager = Make(3);
    std::vector<int> snapped;
    pager.onSnapCompleted.Add([&](UIScrollView*, int index) { snapped.push_back(index); });
    Swipe(pager, -25);  // a quick quarter page to the left
    EXPECT_EQ(pager.scrollIndex(), 1);
    Swipe(pager, -25);
    Swipe(pager, -25);
    EXPECT_EQ(pager.scrollIndex(), 2) << "the last page stays the last";
    EXPECT_EQ(snapped.back(), 2);
    // Page 2 * 100: the refused third swipe leaves no offset behind.
    EXPECT_NEAR(pager.scrollPosition(), 200.0f, 0.01f);
    pager.JumpTo(7);
    Frames(2);
    EXPECT_EQ(pager.scrollIndex(), 2) << "a jump past the last item is ignored";
    Swipe(pager, 25);
    EXPECT_EQ(pager.scrollIndex(), 1);
}

TEST_F(UIScrollViewTest, ARebuildKeepsThePageItShowsAndItsCells) {
    UIScrollView& pager = Make(4);
    pager.JumpTo(2);
    Frames(1);
    ASSERT_EQ(pager.scrollIndex(), 2);
    pager.AddData(Value(9));
    Frames(1);
    EXPECT_EQ(pager.scrollIndex(), 2) << "the index follows the kept position";
    pager.SetDataAt(2, Value(20));
    // The pager is already on page 2, so nothing has to move; the jump must still refresh the
    // cells.
    pager.JumpTo(2);
    Frames(1);
    ASSERT_EQ(pager.activeCellCount(), 3);
    bool shown = false;
    // Three cells are alive though one fills the viewport, so the search does not depend on their
    // order.
    for (const auto& ref : pager.activeCells()) {
        shown = shown || pager.GetData(ref.TryGet()) == Value(20);
    }
    EXPECT_TRUE(shown) << "a jump to the current page still shows the new items";
}

TEST_F(UIScrollViewTest, ADataChangeDuringASnapLetsClicksThrough) {
    UIScrollView& pager = Make(3);
    int clicks = 0;
    pager.onCellClick.Add([&](UIScrollView*, UIScrollViewCell*, SceneObject*, Value) { ++clicks; });
    Drag(pager, {50, 50}, {10, 50});
    EXPECT_TRUE(pager.isInAction());
    Release(pager, {10, 50});
    // No frame has run since the release, so the snap is still under way.
    pager.HandleClick(pager.activeCells()[0].TryGet(), nullptr);
    EXPECT_EQ(clicks, 0) << "no clicks while the page moves";
    pager.AddData(Value(3));
    Frames(1);
    EXPECT_FALSE(pager.isInAction());
    // The cell is fetched again, as the list may have changed in the rebuild.
    pager.HandleClick(pager.activeCells()[0].TryGet(), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIScrollViewTest, ALoopWrapsToTheRealItems) {
    UIScrollView& pager = Make(3, true);
    // Three items make five pages: copy of 2, then 0, 1, 2, then copy of 0. Item i is therefore on
    // page i + 1, and the pager starts on page 1.
    EXPECT_EQ(pager.pageIndex(), 1);
    EXPECT_EQ(pager.scrollIndex(), 0);
    Swipe(pager, 25);  // to the copy of the last item
    EXPECT_EQ(pager.scrollIndex(), 2);
    // Item 2 is on page 3, hence 300. The swipe itself ended on page 0.
    EXPECT_EQ(pager.scrollPosition(), 300.0f) << "jumped to the real last item";
    // An immediate jump to item 0 from the last rests on the copy of item 0 at the end.
    pager.JumpTo(2);
    Frames(2);
    pager.JumpTo(0);
    Frames(2);
    ASSERT_EQ(pager.pageIndex(), 4);
    int shown = 0;
    for (const auto& ref : pager.activeCells()) {
        // cellIndex is the page and dataIndex the item, so page 4 must map back to item 0.
        if (UIScrollViewCell* cell = ref.TryGet(); cell && cell->cellIndex == 4) {
            EXPECT_EQ(cell->dataIndex, 0);
            EXPECT_EQ(pager.GetData(cell).AsInteger(), 0);
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);

    UIScrollView& empty = Make(0, true);
    Swipe(empty, -25);
    // With no items there is no page to rest on: the index is -1, and the swipe must not leave a
    // snap pending.
    EXPECT_EQ(empty.scrollIndex(), -1);
    EXPECT_FALSE(empty.isInAction());
}
