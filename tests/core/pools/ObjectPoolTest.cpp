/*
 * Checks the pools, the disposal base and two small helpers by driving them directly, without a
 * host. The pool test logs its callbacks as letters, so both the order of calls and a missing call
 * show up in one string. The other tests cover what survives disposal, how a map is split into two
 * lists and rebuilt, and how the case of a first letter changes.
 */
#include "base/Error.h"
#include "core/pools/ClassPool.h"
#include "core/pools/ExtensionMethod.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/Serialization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Dorva;

TEST(ObjectPoolTest, HandsOutTheLastReleasedAndIgnoresASecondRelease) {
    std::string log;
    int made = 0;
    // The callbacks are create, get and release, in that order. The counter numbers the elements,
    // so a value tells which creation it came from.
    ObjectPool<std::shared_ptr<int>> pool(
        [&] {
            log += "c";
            return std::make_shared<int>(++made);
        },
        [&](const std::shared_ptr<int>&) { log += "g"; },
        [&](const std::shared_ptr<int>&) { log += "r"; });
    auto a = pool.Get();
    EXPECT_EQ(log, "cg");  // made, then the get callback
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);

    log.clear();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(log, "r");  // the second release does nothing
    EXPECT_EQ(pool.Get(), a);
    // The pool made 1 for `a` and 2 for `b`. Had the second release been queued, this call would
    // return `a` with 1.
    EXPECT_EQ(*pool.Get(), 3);  // a new element, not `a` again
}

TEST(ObjectPoolTest, ClassPoolRecordsOutliveDisposalAndDisposingRunsOnce) {
    struct Record {
        int value = 7;
    };
    ClassPool<Record> pool;
    Record* record = pool.Get();
    pool.Release(record);
    pool.Dispose();
    pool.Dispose();
    EXPECT_TRUE(pool.disposed());
    EXPECT_EQ(pool.countInactive(), 0u);
    EXPECT_EQ(record->value, 7);
    // The old record is still alive, so a new one cannot share its address.
    EXPECT_NE(pool.Get(), record);  // the free list was dropped

    struct Counting : Disposable {
        int managed = 0;
        int unmanaged = 0;
        void DisposeManagedObjects() override { ++managed; }
        void DisposeUnmanagedObjects() override { ++unmanaged; }
    };
    Counting both;
    both.Dispose();
    both.Dispose();
    EXPECT_EQ(both.managed, 1);
    EXPECT_EQ(both.unmanaged, 1);
    Counting finalised;
    // Passing false skips the managed part but still marks the object disposed, so the later call
    // with true runs neither part.
    finalised.Dispose(false);
    finalised.Dispose(true);
    EXPECT_EQ(finalised.managed, 0);
    EXPECT_EQ(finalised.unmanaged, 1);
}

TEST(SerializationTest, MapFormWritesTwoListsAndRebuildsFromTheShorter) {
    Serialization<std::string, int> form(std::map<std::string, int>{{"a", 1}, {"b", 2}});
    form.OnBeforeSerialize();
    EXPECT_EQ(form.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(form.values, (std::vector<int>{1, 2}));

    Serialization<std::string, int> read;
    read.keys = {"x", "y", "z"};
    read.values = {5, 6};
    // Three keys meet two values, so `z` has no partner and is dropped.
    read.OnAfterDeserialize();
    EXPECT_EQ(read.ToDictionary(), (std::map<std::string, int>{{"x", 5}, {"y", 6}}));
    // A repeated key raises instead of overwriting the earlier entry.
    read.keys = {"x", "x"};
    EXPECT_THROW(read.OnAfterDeserialize(), Orrin::Error);

    Serialization<int> list(std::vector<int>{3, 4});
    Orrin::Value written = list.ToValue();
    EXPECT_EQ(list.ToList(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(written.TryAs<std::shared_ptr<Orrin::ValueMap>>());
}

TEST(ExtensionMethodTest, ChangesOnlyTheFirstCharacter) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"hello world", "Hello world", "hello world"},
        {"ABC", "ABC", "aBC"},
        {"", "", ""},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},  // a two-byte first letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionMethod::ToUpperFirst(c.text), c.upper) << c.text;
        EXPECT_EQ(ExtensionMethod::ToLowerFirst(c.text), c.lower) << c.text;
    }
}
