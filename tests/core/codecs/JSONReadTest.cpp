#include "base/Error.h"
#include "core/codecs/JSON.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

using Dorva::JSON;
using Orrin::Value;
using Orrin::ValueKind;

namespace {

// A value as kind-tagged text, so that a table can state widths: i32 l64 u64 f32 f64.
std::string Typed(const Value& v) {
    switch (v.kind()) {
        case ValueKind::Nil:
            return "null";
        case ValueKind::Bool:
            return v.AsBool() ? "true" : "false";
        case ValueKind::Int32:
            return fmt::format("i{}", v.AsInteger());
        case ValueKind::Int64:
            return fmt::format("l{}", v.AsInteger());
        case ValueKind::UInt64:
            return fmt::format("u{}", v.AsUnsigned());
        case ValueKind::Float:
            return fmt::format("f{}", v.As<float>());
        case ValueKind::Double:
            return fmt::format("d{}", v.As<double>());
        case ValueKind::String:
            return "'" + v.AsString() + "'";
        case ValueKind::List: {
            std::string out = "[";
            for (const Value& item : v.AsList()->items()) {
                out += (out.size() > 1 ? " " : "") + Typed(item);
            }
            return out + "]";
        }
        case ValueKind::Map: {
            std::string out = "{";
            for (const auto& [key, item] : v.AsMap()->entries()) {
                out += (out.size() > 1 ? " " : "") + key.AsString() + ":" + Typed(item);
            }
            return out + "}";
        }
        default:
            return "?";
    }
}

}  // namespace

TEST(JSONReadTest, ReadsWhatItCanAndNullWhereItCannot) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "null"},
        {" \t\r\n ", "null"},
        {"true", "true"},
        {"tru", "null"},
        {"[1 2,,3,]", "[i1 i2 i3]"},
        {"{\"a\":1 \"b\":2}", "{a:i1 b:i2}"},
        {"{,\"a\":1,,}", "{a:i1}"},
        {"{\"a\":1,\"a\":2}", "{a:i2}"},
        {"[tru]", "[null null null]"},
        {"[0 with nothing after", "null"},
        {"[0", "null"},
        {"[012]", "[i0 i12]"},
        {"[{]1]", "[null i1]"},
        {"{\"a\" 1}", "null"},
        {"[\"abc", "null"},
        {"\"a\\qb\"", "'ab'"},
        {"\"\\u00e9\\/\\\\\\\"\\t\"", "'\xC3\xA9/\\\"\t'"},
        {"\"\\ud83d\\ude00\"", "'\xF0\x9F\x98\x80'"},
        {"\"\\u e9 \"", "'\xC3\xA9'"},
        {"\"\\u12", "null"},
        {"\"ab\\", "null"},
        {"\"line\nbreak\"", "'line\nbreak'"},
        {"\xC2\xA0[\xE3\x80\x80"
         "1]",
         "[i1]"},  // no-break and ideographic spaces
        {"[\xC2\x85"
         "1]",
         "[null i1]"},  // U+0085 is not white space
        {"[1] trailing text", "[i1]"},
        {"nul", "null"},
        {"{\"k\":[true,false,null]}", "{k:[true false null]}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Typed(JSON::Parse(c.text)), c.expected) << "text: " << c.text;
    }
}

TEST(JSONReadTest, NumbersTakeTheNarrowestWidth) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"0", "i0"},
        {"-0", "i0"},
        {"0e5", "f0"},
        {"0E-2", "f0"},
        {"0.25", "f0.25"},
        {"1.5", "f1.5"},
        {"-.5", "f-0.5"},
        {".5", "f0.5"},
        {"1e300", "d1e+300"},
        {"3.4028234663852886e38", "f3.4028235e+38"},
        {"3.5e38", "d3.5e+38"},
        {"2147483647", "i2147483647"},
        {"2147483648", "l2147483648"},
        {"-2147483648", "i-2147483648"},
        {"-2147483649", "l-2147483649"},
        {"9223372036854775807", "l9223372036854775807"},
        {"9223372036854775808", "u9223372036854775808"},
        {"18446744073709551615", "u18446744073709551615"},
        {"-012", "i-12"},
        {"12abc", "i12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Typed(JSON::Parse(c.text)), c.expected) << "text: " << c.text;
    }
}

TEST(JSONReadTest, MalformedNumbersAndEscapesThrow) {
    for (const char* text :
         {"-", ".", "1.2.3", "1e", "1e+", "[1.]", "--1", "18446744073709551616",
          "-9223372036854775809", "\"\\uzzzz\"", "\"\\u    \"", "\"\\u12\xC3\xA9\""}) {
        try {
            JSON::Parse(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const Orrin::Error& error) {
            EXPECT_EQ(error.kind(), Orrin::ErrorKind::Format) << text;
        }
    }
}

TEST(JSONReadTest, DeepNestingThrowsInsteadOfOverflowingTheStack) {
    std::string fine(JSON::MaxDepth - 1, '[');
    EXPECT_EQ(JSON::Parse(fine + "1" + std::string(JSON::MaxDepth - 1, ']')).kind(),
              ValueKind::List);
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i) {
        deepObjects += "{\"a\":";
    }
    EXPECT_THROW(JSON::Parse(std::string(100000, '[')), Orrin::Error);
    EXPECT_THROW(JSON::Parse(deepObjects), Orrin::Error);
}

TEST(JSONReadTest, ReviverSeesChildrenBeforeParentsAndCanReplace) {
    std::vector<std::string> calls;
    Value result = JSON::Parse("{\"a\":[1]}", [&](const std::string& key, const Value& value) {
        calls.push_back(key + "=" + Typed(value));
        return value.kind() == ValueKind::Int32 ? Value(value.AsInteger() * 10) : value;
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"0=i1", "a=[l10]", "={a:[l10]}"}));
    EXPECT_EQ(Typed(result), "{a:[l10]}");
}
