#include "base/Error.h"
#include "core/codecs/JSON.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Dorva::JSON;
using Orrin::Value;
using Orrin::ValueList;
using Orrin::ValueMap;

namespace {

std::shared_ptr<ValueMap> Map(std::initializer_list<std::pair<const char*, Value>> entries) {
    auto map = std::make_shared<ValueMap>();
    for (const auto& [key, value] : entries) {
        map->Set(Value(key), value);
    }
    return map;
}

std::shared_ptr<ValueList> List(std::vector<Value> items) {
    return std::make_shared<ValueList>(std::move(items));
}

}  // namespace

TEST(JSONWriteTest, CompactAndIndentedLayouts) {
    Value one = Map({{"a", 1}});
    EXPECT_EQ(JSON::Stringify(one), "{\"a\":1}");
    EXPECT_EQ(JSON::Stringify(one, 2), "{\n  \"a\": 1\n}");
    EXPECT_EQ(JSON::Stringify(List({}), 4), "[]");
    EXPECT_EQ(JSON::Stringify(Map({}), 4), "{}");

    Value nested = Map({{"a", List({1, Map({{"b", true}})})}, {"c", Value()}});
    EXPECT_EQ(JSON::Stringify(nested), "{\"a\":[1,{\"b\":true}],\"c\":null}");
    EXPECT_EQ(JSON::Stringify(nested, "\t"),
              "{\n\t\"a\": [\n\t\t1,\n\t\t{\n\t\t\t\"b\": true\n\t\t}\n\t],\n\t\"c\": null\n}");
    // Counts clamp to 10 blanks and texts are cut to 10 characters; empty text is compact.
    EXPECT_EQ(JSON::Stringify(one, 50), "{\n" + std::string(10, ' ') + "\"a\": 1\n}");
    EXPECT_EQ(JSON::Stringify(one, "abcdefghijkl"), "{\nabcdefghij\"a\": 1\n}");
    EXPECT_EQ(JSON::Stringify(one, -3), "{\"a\":1}");
    EXPECT_EQ(JSON::Stringify(one, ""), "{\"a\":1}");
    EXPECT_EQ(JSON::Stringify(one, static_cast<const char*>(nullptr)), "{\"a\":1}");
}

TEST(JSONWriteTest, EscapesOnlyTheTableAndEverythingAboveAscii) {
    EXPECT_EQ(JSON::Stringify(Value("\xC3\xA9/\x01")), "\"\\u00e9/\x01\"");
    EXPECT_EQ(JSON::Stringify(Value("q\"b\\\b\f\n\r\t")), "\"q\\\"b\\\\\\b\\f\\n\\r\\t\"");
    EXPECT_EQ(JSON::Stringify(Value("\xF0\x9F\x98\x80")), "\"\\ud83d\\ude00\"");
    EXPECT_EQ(JSON::Stringify(Value("\xFF")), "\"\\ufffd\"");
}

TEST(JSONWriteTest, NumbersInTheirGeneralForm) {
    struct Case {
        Value value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {-42, "-42"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {Value::Unsigned(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSON::Stringify(c.value), c.text);
    }
}

TEST(JSONWriteTest, ReplacerSeesKeysAndUndefinedDropsMembers) {
    std::vector<std::string> keys;
    auto record = [&](const std::string& key, const Value& value) {
        keys.push_back(key);
        return value;
    };
    JSON::Stringify(List({"x", "y", "z"}), record);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "0", "1", "2"}));

    auto dropB = [](const std::string& key, const Value& value) {
        return key == "b" || key == "1" ? JSON::undefined() : value;
    };
    EXPECT_EQ(JSON::Stringify(Map({{"a", 1}, {"b", 2}, {"c", 3}}), dropB), "{\"a\":1,\"c\":3}");
    EXPECT_EQ(JSON::Stringify(Map({{"b", 2}}), dropB, 2), "{}");
    EXPECT_EQ(JSON::Stringify(List({1, 2, 3}), dropB), "[1,null,3]");
    auto dropAll = [](const std::string&, const Value&) { return JSON::undefined(); };
    EXPECT_EQ(JSON::Stringify(Map({{"a", 1}}), dropAll), "null");
    EXPECT_EQ(JSON::Stringify(JSON::undefined()), "null");
    EXPECT_EQ(JSON::undefined().Describe(), "undefined");
}

TEST(JSONWriteTest, FilterPicksMembersInItsOrderAtEveryDepth) {
    Value value = Map({{"a", 1}, {"b", List({Map({{"a", 2}, {"z", 3}})})}, {"c", 4}});
    EXPECT_EQ(JSON::Stringify(value, JSON::Filter{"c", "b", "a", "missing"}),
              "{\"c\":4,\"b\":[{\"a\":2}],\"a\":1}");
    auto twice = [](const std::string&, const Value& v) {
        return v.kind() == Orrin::ValueKind::Int32 ? Value(v.AsInteger() * 2) : v;
    };
    EXPECT_EQ(JSON::Stringify(value, twice, JSON::Filter{"a"}, 1), "{\n \"a\": 2\n}");
}

TEST(JSONWriteTest, OtherValuesWriteTheirMembers) {
    EXPECT_EQ(JSON::Stringify(Value(Orrin::Vector3(1, 2.5f, -3))), "{\"x\":1,\"y\":2.5,\"z\":-3}");
    auto numbered = std::make_shared<ValueMap>();
    numbered->Set(Value(7), Value("seven"));
    numbered->Set(Value(true), Value(1));
    EXPECT_EQ(JSON::Stringify(numbered), "{\"7\":\"seven\",\"true\":1}");
}

TEST(JSONWriteTest, ValueThatHoldsItselfThrows) {
    auto list = std::make_shared<ValueList>();
    list->Add(Value(list));
    EXPECT_THROW(JSON::Stringify(Value(list)), Orrin::Error);
    list->Clear();  // break the cycle so the list is freed
}

TEST(JSONWriteTest, WhatItWritesReadsBack) {
    const char* text =
        "{\"name\":\"S\\u00e9rver 1\",\"id\":2147483648,\"load\":0.25,\"tags\":[\"a\",\"b\"],"
        "\"open\":true,\"note\":null,\"big\":18446744073709551615,\"tiny\":1E-05}";
    EXPECT_EQ(JSON::Stringify(JSON::Parse(text)), text);
}
