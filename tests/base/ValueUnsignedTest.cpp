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
