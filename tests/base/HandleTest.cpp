/*
 * Checks handles, callbacks with events, and script values at their edges. The handle tests mark
 * heap objects destroyed and free them as separate steps, looking at what handles report in
 * between. The event tests change the handler list while it is being raised, and the value tests
 * cover number comparison and map order.
 */
#include "base/Callback.h"
#include "base/Error.h"
#include "base/Handle.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace Orrin;

namespace {
struct Thing : Mortal {
    // Ends the object's life as handles see it without freeing its memory, so a test can place
    // destruction and delete at different points.
    void Kill() { MarkDestroyed(); }
};
struct Asset : Mortal {
    // Shared between tests, so a test must set it back to 0 before counting.
    static inline int deleted = 0;
    ~Asset() override { ++deleted; }
};
struct Part : Mortal {
    void AnchorTo(Mortal* m) { SetAnchor(m); }
};
}  // namespace

TEST(HandleTest, TestsFalseAndThrowsOnceDestroyedButStaysAKey) {
    auto* thing = new Thing;
    Ref<Thing> ref(thing);
    std::unordered_set<Ref<Thing>> set{ref};
    EXPECT_TRUE(ref);
    thing->Kill();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.destroyed());
    EXPECT_TRUE(set.contains(ref));
    delete thing;
    // The memory is gone by now, so hashing and comparing the handle must not read the object.
    EXPECT_TRUE(set.contains(ref));
    try {
        ref->instanceId();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::MissingObject);
    }
    EXPECT_EQ(Ref<Thing>().TryGet(), nullptr);
}

TEST(HandleTest, ADestroyedObjectOutlivingItsLastHandleCanStillBeNamed) {
    auto* thing = new Thing;
    Ref<Thing>* first = new Ref<Thing>(thing);
    thing->Kill();
    delete first;  // the last handle goes while the object's memory lives on
    Ref<Thing> again(thing);
    EXPECT_TRUE(again.destroyed());
    again = nullptr;
    delete thing;
}

TEST(HandleTest, AHandleToAPartKeepsItsAnchorAlive) {
    Asset::deleted = 0;
    auto* asset = new Asset;
    auto* part = new Part;
    part->AnchorTo(asset);
    Shared<Asset> holder(asset);
    Ref<Part> ref(part);
    // From here only the handle to the part keeps the asset alive.
    holder.Reset();
    EXPECT_EQ(Asset::deleted, 0);
    ref = nullptr;
    EXPECT_EQ(Asset::deleted, 1);
    // The last handle frees the asset through its anchor but leaves the part itself allocated.
    delete part;
}

namespace {
struct Click : Callback<Click, void(int)> {
    using Callback::Callback;
};
}  // namespace

TEST(EventTest, HandlersMayRemoveThemselvesAndOthersDuringARaise) {
    std::vector<int> seen;
    Event<Click> event;
    // Declared ahead of first, whose lambda captures it by reference, and given its handler before
    // the raise.
    Click second;
    Click first = [&](int v) {
        seen.push_back(v);
        event.Remove(second);
        event.Add([&](int w) { seen.push_back(100 + w); });
    };
    second = [&](int v) { seen.push_back(10 + v); };
    event.Add(first);
    event.Add(second);
    event.Raise(1);
    // The raise works on the handlers it started with: the removed one still runs (11), and the
    // added one waits for the next raise (102 below).
    EXPECT_EQ(seen, (std::vector<int>{1, 11}));
    seen.clear();
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 102}));
}

TEST(EventTest, RemoveTakesTheLastOccurrence) {
    std::vector<int> seen;
    Click a = [&](int) { seen.push_back(1); };
    Click b = [&](int) { seen.push_back(2); };
    Event<Click> event;
    event.Add(a);
    event.Add(b);
    event.Add(a);
    EXPECT_TRUE(event.Remove(a));
    event.Raise(0);
    // From a, b, a the later a goes, leaving 1, 2; taking the earlier one would give 2, 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Click() == a);
    EXPECT_TRUE(Click(a) == a);
}

TEST(ValueTest, KeepsWidthsAndComparesAsScriptsDo) {
    EXPECT_EQ(Value(std::int32_t(3)).kind(), ValueKind::Int32);
    EXPECT_EQ(Value(std::int64_t(3)).kind(), ValueKind::Int64);
    EXPECT_EQ(Value(3.0f).kind(), ValueKind::Float);
    EXPECT_TRUE(Value(std::int32_t(3)) == Value(3.0));
    // Values that compare equal must hash alike, or a hashed lookup would miss.
    EXPECT_EQ(Value(std::int32_t(3)).Hash(), Value(3.0).Hash());
    EXPECT_FALSE(Value() == Value(""));
    EXPECT_THROW(Value("x").AsInteger(), Error);
    EXPECT_THROW(Value(2.5).AsInteger(), Error);
}

TEST(ValueTest, MapKeepsInsertionOrderThroughRemovals) {
    ValueMap map;
    map.Set("a", 1);
    map.Set("b", 2);
    map.Set("c", 3);
    // Setting a key again replaces its value and leaves its place, so a stays first with 4.
    map.Set("a", 4);
    EXPECT_TRUE(map.Remove("b"));
    ASSERT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.entries()[0].first.AsString(), "a");
    EXPECT_EQ(map.Find("c")->AsInteger(), 3);
    EXPECT_EQ(map.Find("a")->AsInteger(), 4);
    EXPECT_EQ(map.Find("b"), nullptr);
}
