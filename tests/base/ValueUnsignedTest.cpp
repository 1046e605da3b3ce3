#include "base/Error.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cstdint>

using Orrin::Value;
using Orrin::ValueKind;

TEST(ValueUnsignedTest, KeepsTheFullRangeAndComparesAcrossWidths) {
    Value top = Value::Unsigned(UINT64_MAX);
    EXPECT_EQ(top.kind(), ValueKind::UInt64);
    EXPECT_TRUE(top.isInteger());
    EXPECT_EQ(top.AsUnsigned(), UINT64_MAX);
    EXPECT_THROW(top.AsInteger(), Orrin::Error);
    EXPECT_EQ(top.Describe(), "18446744073709551615");

    // INT64_MAX + 1 as unsigned must not equal INT64_MIN through a signed view.
    EXPECT_FALSE(Value::Unsigned(1ull << 63) == Value(INT64_MIN));
    EXPECT_TRUE(Value::Unsigned(7) == Value(7));
    EXPECT_EQ(Value::Unsigned(7).Hash(), Value(7).Hash());
    EXPECT_THROW(Value(-1).AsUnsigned(), Orrin::Error);
}

TEST(ValueMapTest, KeepsOrderAndFindsKeysSmallAndLarge) {
    Orrin::ValueMap map;
    for (int i = 0; i < 20; ++i) {
        map.Set(Value("k" + std::to_string(i)), Value(i));
        map.Set(Value(i), Value(-i));  // numbers are keys by value, across widths
    }
    map.Set(Value("k3"), Value("replaced"));
    EXPECT_EQ(map.Count(), 40u);
    EXPECT_EQ(map.entries()[6].second.AsString(), "replaced");
    EXPECT_EQ(map.Find(Value(std::int64_t(19)))->AsInteger(), -19);
    EXPECT_TRUE(map.Remove(Value("k0")));
    EXPECT_FALSE(map.Remove(Value("k0")));
    EXPECT_EQ(map.entries()[0].first.AsInteger(), 0);
    EXPECT_EQ(map.Find(Value("k19"))->AsInteger(), 19);
    Orrin::ValueMap small;
    small.Set(Value("a"), Value(1));
    small.Set(Value(2.0f), Value(2));
    EXPECT_EQ(small.Find(Value(2))->AsInteger(), 2);
    EXPECT_EQ(small.Find(Value("b")), nullptr);
    EXPECT_THROW(small.Set(Value(), Value(1)), Orrin::Error);
}
