#include "base/Error.h"
#include "base/Value.h"
#include "base/text/Strings.h"
#include "base/text/Text.h"
#include "base/text/Utf.h"

#include "support/ThrownKind.h"

#include <gtest/gtest.h>

using namespace Orrin;
using Orrin::Testing::ThrownKind;

namespace {
// "a", U+1F600 (a pair in 16-bit units), "b": four units long.
const std::string Smiley =
    "a\xF0\x9F\x98\x80"
    "b";
const std::string Face = "\xF0\x9F\x98\x80";

}  // namespace

TEST(TextTest, AbsentDiffersFromEmpty) {
    Text absent;
    Text empty("");
    EXPECT_TRUE(absent.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isNullOrEmpty());
    EXPECT_NE(absent, empty);
    EXPECT_EQ(Text(static_cast<const char*>(nullptr)), absent);
    EXPECT_TRUE(Text::FromValue(Value()).isNull());
    EXPECT_EQ(Text::FromValue(Value("")), empty);
    EXPECT_TRUE(empty.ToValue().isString());
    EXPECT_TRUE(absent.ToValue().isNil());
    EXPECT_EQ(absent.view(), "");
    EXPECT_EQ(ThrownKind([&] { (void)absent.str(); }), ErrorKind::ArgumentNull);
}

TEST(UtfTest, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\xFF"
         "a",
         u"\uFFFDa"},
        {"\xE2\x82", u"\uFFFD\uFFFD"},                      // truncated
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {Face, u"\U0001F600"},
        {"\xE2\x82\xAC", u"\u20AC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf::Length16(c.utf8), c.utf16.size()) << c.utf8;
    }
    EXPECT_FALSE(Utf::IsValid("\xFF"));
    EXPECT_TRUE(Utf::IsValid("\xEF\xBF\xBD"));  // U+FFFD itself is valid
    EXPECT_EQ(Utf::Sanitize("x\xFFy"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf::ToUtf8(u"\U0001F600"), Face);
    EXPECT_EQ(Utf::ToUtf8(std::u16string(1, u'\xD83D') + u"x"), "\xEF\xBF\xBDx");
}

TEST(StringsTest, PositionsCountSixteenBitUnitsAndNeverSplitAPair) {
    EXPECT_EQ(Strings::Length(Smiley), 4);
    EXPECT_EQ(Strings::CharAt(Smiley, 1), u'\xD83D');
    EXPECT_EQ(Strings::CharAt(Smiley, 3), u'b');
    EXPECT_EQ(Strings::Substring(Smiley, 1, 2), Face);
    // A cut between the halves moves back to the start of the pair, on both sides.
    EXPECT_EQ(Strings::Substring(Smiley, 0, 2), "a");
    EXPECT_EQ(Strings::Substring(Smiley, 2), Face + "b");
    for (int cut = 0; cut <= 4; ++cut) {
        EXPECT_EQ(Strings::Substring(Smiley, 0, cut) + Strings::Substring(Smiley, cut), Smiley);
        EXPECT_TRUE(Utf::IsValid(Strings::Remove(Smiley, cut)));
    }
    EXPECT_EQ(Strings::Remove(Smiley, 1, 2), "ab");
    EXPECT_EQ(Strings::Insert(Smiley, 2, "-"), "a-" + Face + "b");
    EXPECT_EQ(Strings::PadLeft(Face, 4, U'.'), ".." + Face);
    EXPECT_EQ(Strings::PadRight("ab", 4), "ab  ");
    EXPECT_EQ(Strings::IndexOf(Smiley, "b"), 3);
    EXPECT_EQ(Strings::IndexOf(Smiley, Face), 1);
    EXPECT_EQ(Strings::IndexOf(Smiley, "z"), -1);
    EXPECT_EQ(Strings::IndexOf("abab", "ab", 1), 2);
    EXPECT_EQ(Strings::LastIndexOf("abab", "ab"), 2);
    EXPECT_EQ(Strings::LastIndexOf("abab", "ab", 1), 0);
    EXPECT_EQ(Strings::IndexOfAny("hello, world", ",w"), 5);
    EXPECT_EQ(Strings::LastIndexOfAny("hello, world", "lo"), 10);
    EXPECT_TRUE(Strings::StartsWith(Smiley, "a" + Face));
    EXPECT_TRUE(Strings::EndsWith(Smiley, "b"));
    EXPECT_TRUE(Strings::Contains(Smiley, Face));

    EXPECT_EQ(ThrownKind([] { Strings::Substring("abc", 2, 2); }), ErrorKind::ArgumentRange);
    EXPECT_EQ(ThrownKind([] { Strings::Substring("abc", -1); }), ErrorKind::ArgumentRange);
    EXPECT_EQ(ThrownKind([] { Strings::IndexOf("abc", "a", 4); }), ErrorKind::ArgumentRange);
    EXPECT_EQ(ThrownKind([] { Strings::CharAt("abc", 3); }), ErrorKind::IndexRange);
}

TEST(StringsTest, CaseTrimSplitReplaceAndJoin) {
    EXPECT_EQ(Strings::ToUpper("stra\xC3\x9F"
                               "e"),
              "STRASSE");
    EXPECT_EQ(Strings::ToLower("\xC3\x84Ob"), "\xC3\xA4ob");
    EXPECT_EQ(Strings::ToUpper("i"), "I");                     // the same on every device locale
    EXPECT_EQ(Strings::Trim(" \t x y\n\xE3\x80\x80"), "x y");  // U+3000 is white space
    EXPECT_EQ(Strings::Trim("xxaxx", "x"), "a");
    EXPECT_EQ(Strings::TrimStart("  a  "), "a  ");
    EXPECT_EQ(Strings::TrimEnd("  a  "), "  a");

    using V = std::vector<std::string>;
    EXPECT_EQ(Strings::Split("a,b,,c", ","), (V{"a", "b", "", "c"}));
    EXPECT_EQ(Strings::Split("a,b;;c", ",;", Strings::SplitOptions::RemoveEmptyEntries),
              (V{"a", "b", "c"}));
    EXPECT_EQ(Strings::Split(" a , b ", ",", Strings::SplitOptions::TrimEntries), (V{"a", "b"}));
    EXPECT_EQ(Strings::Split("a,b,,c", ",", Strings::SplitOptions::None, 2), (V{"a", "b,,c"}));
    EXPECT_EQ(Strings::Split("a b\tc", ""), (V{"a", "b", "c"}));
    const std::string separators[] = {"a", "ab"};
    EXPECT_EQ(Strings::Split("xaby", separators), (V{"x", "y"}));  // the longer match wins
    EXPECT_EQ(Strings::Split("", ","), (V{""}));

    EXPECT_EQ(Strings::Replace("aaa", "a", "bb"), "bbbbbb");
    EXPECT_EQ(Strings::Replace(Smiley, Face, ""), "ab");
    EXPECT_EQ(ThrownKind([] { Strings::Replace("x", "", "y"); }), ErrorKind::Argument);
    const std::string parts[] = {"a", "", "c"};
    EXPECT_EQ(Strings::Join(", ", parts), "a, , c");
}

TEST(StringsTest, OrdinalComparesSixteenBitUnitsAndCompareReadsAsPeopleDo) {
    // U+FFFF sorts after a pair in 16-bit units, though its UTF-8 bytes sort first.
    EXPECT_GT(Strings::CompareOrdinal("\xEF\xBF\xBF", Face), 0);
    EXPECT_GT(Strings::CompareOrdinal("a", "B"), 0);
    EXPECT_LT(Strings::Compare("a", "B"), 0);
    EXPECT_EQ(Strings::Compare("abc", "ABC", /*ignoreCase=*/true), 0);
    EXPECT_EQ(Strings::CompareOrdinal("x", "x"), 0);
    EXPECT_EQ(Strings::Normalize("e\xCC\x81"), "\xC3\xA9");
    EXPECT_FALSE(Strings::IsNormalized("e\xCC\x81"));
    EXPECT_EQ(Strings::Normalize("\xC3\xA9", Strings::NormalizationForm::D), "e\xCC\x81");
}
