/*
 * Exercises the UTF-16 style string object and the date and time span objects that scripts use,
 * evaluating Lua expressions and comparing the results in C++. Values built by one Run call stay
 * in Lua globals, so the string s and the dates d and e serve the checks after them. Failing calls
 * are recognised by a fragment of their error message.
 */
#include "scriptapi/BindingsFixture.h"

#include <gtest/gtest.h>

namespace {

using TextAndDateTest = Dorva::Testing::BindingsFixture;

TEST_F(TextAndDateTest, TextCountsSixteenBitUnits) {
    Run("s = String('a\\u{1F600}b')");
    // The constructor gives a userdata but ToUpper gives a native Lua string. That is why the
    // result of Insert below can take Lua's own upper method.
    EXPECT_TRUE(Eval<bool>("type(s) == 'userdata' and type(s:ToUpper()) == 'string'"));
    // U+1F600 lies above U+FFFF and takes two units, 0xD83D and 0xDE00, so the length is 1 + 2 + 1
    // = 4 and b sits at index 3.
    EXPECT_EQ(Eval<long long>("s.Length"), 4);
    EXPECT_EQ(Eval<std::string>("s:Substring(1, 2)"), "\U0001F600");
    EXPECT_EQ(Eval<long long>("s:getItem(1)"), 0xD83D);
    EXPECT_EQ(Eval<long long>("s:IndexOf('b')"), 3);
    EXPECT_EQ(Eval<std::string>("s:Insert(3, String('-')):upper()"), "A\U0001F600-B");
    // Both separators split, and the empty piece between the two semicolons is kept: x, y, empty,
    // z puts z at index 3.
    EXPECT_EQ(Eval<std::string>("String('x,y;;z'):Split(',', ';'):getItem(3)"), "z");
    EXPECT_EQ(Eval<std::string>("String('7'):PadLeft(3, '0')"), "007");
    EXPECT_EQ(Eval<std::string>("tostring(s)"), "a\U0001F600b");
    // The tie 2.25 rounds away from zero to 2.3; rounding to even would print 2.2.
    EXPECT_EQ(Eval<std::string>("String.Format('{0}-{1:F1}', 'a', 2.25)"), "a-2.3");
    EXPECT_EQ(Eval<std::string>("String.Join(', ', 1, 'two', true)"), "1, two, True");
    EXPECT_TRUE(
        Eval<bool>("String.IsNullOrEmpty(nil) and String.IsNullOrEmpty('') and "
                   "not String.IsNullOrEmpty(s) and String.Empty == ''"));
    EXPECT_TRUE(Eval<bool>("String.op_Equality(s, 'a\\u{1F600}b') and s == String(s)"));
    // Start 3 plus length 5 reaches 8, past the 4 units of s.
    EXPECT_NE(ErrorOf("s:Substring(3, 5)").find("ArgumentRange"), std::string::npos);
    EXPECT_NE(ErrorOf("String({})").find("string expected"), std::string::npos);
}

TEST_F(TextAndDateTest, DatesCountCalendarDaysAndSubtractToSpans) {
    Run("d = System.DateTime(2024, 2, 28, 23, 0, 0); e = d:AddHours(2)");
    EXPECT_EQ(Eval<std::string>("e:ToString()"), "02/29/2024 01:00:00");
    EXPECT_EQ(Eval<long long>("System.DateTime(2024, 3, 3).DayOfWeek"), 0);
    EXPECT_EQ(Eval<long long>("System.DateTime(2023, 12, 31).DayOfYear"), 365);
    Run("span = System.DateTime(2024, 3, 1) - System.DateTime(2024, 2, 1)");
    EXPECT_EQ(Eval<double>("span.TotalDays"), 29.0);
    // The span is 29 days because February 2024 has a leap day, and 28 February plus 29 days is 28
    // March.
    EXPECT_TRUE(Eval<bool>("(d + span).Month == 3 and (d + span).Day == 28"));
    EXPECT_TRUE(Eval<bool>("d < e and e > d and d == System.DateTime(2024, 2, 28, 23, 0, 0)"));
    EXPECT_TRUE(Eval<bool>("(e - d) == System.TimeSpan(2, 0, 0) and (e - d).Hours == 2"));
    EXPECT_TRUE(
        Eval<bool>("(e - System.TimeSpan.FromMinutes(90)):ToString() == "
                   "'02/28/2024 23:30:00'"));
    EXPECT_EQ(Eval<std::string>("String.Format('{0:yyyy-MM-dd}', d)"), "2024-02-28");
    Run("ok, parsed = System.DateTime.TryParse('2024-05-06 07:08:09')");
    EXPECT_TRUE(Eval<bool>("ok and parsed.Hour == 7 and parsed.Second == 9"));
    EXPECT_TRUE(
        Eval<bool>("System.DateTime.IsLeapYear(2000) and "
                   "System.DateTime.DaysInMonth(2023, 2) == 28"));
    EXPECT_NE(ErrorOf("System.DateTime(2024, 13, 1)").find("ArgumentRange"), std::string::npos);
    // Only a date or a span can be subtracted from a date, so a bare number finds no overload.
    EXPECT_NE(ErrorOf("return d - 5").find("No matched override"), std::string::npos);
}

}  // namespace
