/*
 * Checks FormatText, which fills {index,width:format} placeholders from its arguments and throws
 * an Error of kind Format for text or arguments that don't fit.
 */
#include "base/Error.h"
#include "base/text/CompositeFormat.h"

#include <gtest/gtest.h>

using namespace Orrin;

TEST(CompositeFormatTest, FillsNumberedPlaceholders) {
    EXPECT_EQ(FormatText("{0}", 5), "5");
    EXPECT_EQ(FormatText("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(FormatText("[{1,5}|{0,-8}]", "a", "b"), "[    b|a       ]");
    EXPECT_EQ(FormatText("{0:F2}", 3.14159), "3.14");
    EXPECT_EQ(FormatText("{0,8:N1}", 1234.56), " 1,234.6");
    EXPECT_EQ(FormatText("{0:D3}", 7), "007");
    EXPECT_EQ(FormatText("{0:X}", 255), "FF");
    EXPECT_EQ(FormatText("{0:P1}", 0.125), "12.5 %");
    EXPECT_EQ(FormatText("{0:0.00}", 1.5f), "1.50");
    EXPECT_EQ(FormatText("{0:#,##0}", std::int64_t{1234567}), "1,234,567");
    // Doubled braces stand for single ones, so {{{0}}} reads as {{, then {0}, then }}.
    EXPECT_EQ(FormatText("{{{0}}} {{}}", 1), "{1} {}");
    // An empty Value writes nothing, so the result starts with the bar.
    EXPECT_EQ(FormatText("{0}|{1}|{2}", Value(), true, 0.1f), "|True|0.1");
    EXPECT_EQ(FormatText("{0:F2}", "text"), "text");  // text ignores number formats
    EXPECT_EQ(FormatText("{0,3}|", "\xF0\x9F\x98\x80"), " \xF0\x9F\x98\x80|");  // a pair is 2 wide
    EXPECT_EQ(FormatText("no placeholders"), "no placeholders");
}

TEST(CompositeFormatTest, MalformedTextOrMissingArgumentsThrowFormat) {
    // These texts are filled with a single argument, so "{1}" is well formed but has nothing to
    // take.
    const char* bad[] = {"{",     "{0",    "}",     "a}b",  "{a}", "{ 0}",
                         "{0,x}", "{0:F2", "{0:{}", "{0,}", "{1}", "{0,1000000}"};
    for (const char* format : bad) {
        try {
            FormatText(format, 1);
            ADD_FAILURE() << format;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Format) << format;
        }
    }
    try {
        FormatText("x {2}", 1, 2);
        FAIL();
    } catch (const Error& e) {
        // The position counts from 0 in the whole text: "x " takes 0 and 1, so the brace is at 2.
        EXPECT_EQ(e.message(),
                  "format text \"x {2}\": placeholder {2} at position 2 has no "
                  "argument (2 given)");
    }
    EXPECT_THROW(FormatText("{0:Q}", 1), Error);
}
