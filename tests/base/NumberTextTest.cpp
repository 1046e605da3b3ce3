/*
 * Checks number formatting and parsing: default text that reads back exactly, standard format
 * letters, custom patterns, and bad or oversized input. Most tests run tables whose text doubles
 * as the failure message. One test pushes random bit patterns through text and back, and the last
 * repeats a few conversions under a foreign locale, which it has to put back afterwards.
 */
#include "base/Error.h"
#include "base/text/NumberText.h"

#include "support/ThrownKind.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>

using namespace Orrin;
using Orrin::Testing::ThrownKind;

namespace {

// Decimal comma, grouping by dots: what a German device would use.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character of value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(NumberTextTest, DefaultTextIsTheShortestThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // Exponents take over from 1E+15 upwards and below 0.0001, with a sign and at least two
    // digits.
    const Case doubles[] = {
        {0.1, "0.1"},
        {1e20, "1E+20"},
        {1.0 / 3, "0.3333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {2.5e-7, "2.5E-07"},
        {-60.0, "-60"},
        {-0.0, "-0"},
        {0.0, "0"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const Case& c : doubles) {
        EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
    }
    struct FloatCase {
        float value;
        const char* text;
    };
    // A float must find its own shortest text; widened to double, 0.1f would print as
    // 0.10000000149011612. The switch to exponents depends on more than size: 1e7 becomes 1E+07,
    // but 16777216, also eight digits long, is written in full.
    const FloatCase floats[] = {
        {0.1f, "0.1"},           {3.14159274f, "3.1415927"},
        {1234567.0f, "1234567"}, {16777216.0f, "16777216"},
        {1e7f, "1E+07"},         {3.4028235e38f, "3.4028235E+38"},
        {1.5f, "1.5"},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
    }
    // 2147483648 does not fit in an int and the minus applies only afterwards, so the lowest value
    // is built by subtraction.
    EXPECT_EQ(NumberText::ToString(std::int32_t{-2147483647 - 1}), "-2147483648");
    // This is 2^53 + 1, which a double cannot hold; a detour through one would end in 992.
    EXPECT_EQ(NumberText::ToString(std::int64_t{9007199254740993}), "9007199254740993");
}

TEST(NumberTextTest, TextReadsBackToTheSameBits) {
    // A fixed seed, so that a failing value turns up again on the next run.
    std::mt19937_64 random(42);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread over the whole exponent range, subnormals included, where evenly
        // spread values would nearly all be huge.
        double d = std::bit_cast<double>(bits(random));
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits(random)));
        // NaN never equals itself, so it cannot be checked by comparing.
        if (std::isfinite(d)) {
            EXPECT_EQ(NumberText::ParseDouble(NumberText::ToString(d)), d);
        }
        if (std::isfinite(f)) {
            EXPECT_EQ(NumberText::ParseFloat(NumberText::ToString(f)), f);
        }
    }
}

TEST(NumberTextTest, StandardFormats) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // P multiplies by 100, so 0.125 becomes 12.5 %. E3 keeps three decimals, while G3 keeps three
    // significant digits. Rounding comes before grouping and signs: -999.5 grows to -1,000, and
    // -0.001 loses its minus once only zeros are left.
    const Case cases[] = {
        {3.14159, "F2", "3.14"},
        {2.5, "F0", "3"},  // midpoints round away from zero
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.67"},  // the double just below 2.675
        {-0.001, "F2", "0.00"},
        {7, "F", "7.00"},
        {1234567.891, "N", "1,234,567.89"},
        {1234.5, "N0", "1,235"},
        {-999.5, "N0", "-1,000"},
        {0.125, "P1", "12.5 %"},
        {0.5, "P0", "50 %"},
        {1234.5678, "E3", "1.235E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {0.0, "E2", "0.00E+000"},
        {0.00012, "E1", "1.2E-004"},
        {1234.5678, "G", "1234.5678"},
        {1234.5678, "G3", "1.23E+03"},
        {0.00001234, "G", "1.234E-05"},
        {0.1, "R", "0.1"},
        {1234.5, "C", "\u00A41,234.50"},
        {-1234.5, "C", "(\u00A41,234.50)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.format), c.text) << c.format << " " << c.text;
    }
    struct IntCase {
        std::int64_t value;
        // Picks the overload. The width shows in hexadecimal, where -1 has eight Fs as 32 bits and
        // sixteen as 64.
        bool wide;
        const char* format;
        const char* text;
    };
    // The precision of D counts digits without the sign, so -42 with D5 becomes -00042.
    const IntCase ints[] = {
        {42, false, "D5", "00042"},     {-42, false, "D5", "-00042"},
        {255, false, "X", "FF"},        {255, false, "x4", "00ff"},
        {-1, false, "X", "FFFFFFFF"},   {-1, true, "X", "FFFFFFFFFFFFFFFF"},
        {12345, false, "N0", "12,345"}, {5, false, "F2", "5.00"},
        {12345, false, "G", "12345"},   {12345, false, "G3", "1.23E+04"},
        {0, false, "D", "0"},           {-7, true, "", "-7"},
        {1, false, "P", "100.00 %"},
    };
    for (const IntCase& c : ints) {
        std::string text = c.wide
                               ? NumberText::Format(c.value, c.format)
                               : NumberText::Format(static_cast<std::int32_t>(c.value), c.format);
        EXPECT_EQ(text, c.text) << c.format << " " << c.text;
    }
    EXPECT_EQ(NumberText::Format(1.5f, "F3"), "1.500");
    // D and X take integers only.
    EXPECT_EQ(ThrownKind([] { NumberText::Format(1.5, "D2"); }), ErrorKind::Format);
    EXPECT_EQ(ThrownKind([] { NumberText::Format(1.5, "X"); }), ErrorKind::Format);
    EXPECT_EQ(ThrownKind([] { NumberText::Format(1, "Q"); }), ErrorKind::Format);
    // The letter is known, but a precision of 1000 is refused.
    EXPECT_EQ(ThrownKind([] { NumberText::Format(1, "F1000"); }), ErrorKind::Format);
}

TEST(NumberTextTest, CustomPatterns) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Literals keep their place counted from the right, and extra digits go in front: 123456 in
    // ##-## is 1234-56. A trailing comma divides by a thousand, so 1234567 shows as 1,235.
    // Semicolons separate the positive, negative and zero sections, and the negative one writes no
    // minus of its own.
    const Case cases[] = {
        {3.14159, "0.00", "3.14"},
        {1234567.8, "#,##0", "1,234,568"},
        {1234567.8, "#,##0.0", "1,234,567.8"},
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {0.5, "0.##", "0.5"},
        {5, "000", "005"},
        {1234, "##-##", "12-34"},
        {123456, "##-##", "1234-56"},
        {0.256, "0.0%", "25.6%"},
        {1234567, "#,##0,", "1,235"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {5, "0;(0);zero", "5"},
        {-5, "0", "-5"},
        {-0.001, "0.00", "0.00"},
        {7, "'#'0", "#7"},
        {7, "\\#0 \"pts\"", "#7 pts"},
        {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},  // 15 digits, then the pattern
        {2.675, "0.00", "2.68"},
    };
    // Patterns round to 15 significant digits first, so 2.675 is a true midpoint here and gives
    // 2.68, where F2 above sees the double just below it and gives 2.67.
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.format), c.text) << c.format << " " << c.text;
    }
    EXPECT_EQ(NumberText::Format(std::int32_t{1234567}, "#,#"), "1,234,567");
    EXPECT_EQ(NumberText::Format(std::int64_t{-42}, "00000"), "-00042");
}

TEST(NumberTextTest, ParsingTakesSpacesAndSignsAndReportsBadText) {
    struct IntCase {
        const char* text;
        std::int32_t value;
    };
    // White space may stand around the number but not inside it, with at most one sign. Both ends
    // of the 32-bit range have to be accepted.
    const IntCase good[] = {{" 42 ", 42},
                            {"-42", -42},
                            {"+7", 7},
                            {"\t0\n", 0},
                            {"2147483647", 2147483647},
                            {"-2147483648", -2147483647 - 1}};
    for (const IntCase& c : good) {
        EXPECT_EQ(NumberText::ParseInt32(c.text), c.value) << c.text;
    }
    // Group commas are refused for integers, though the real numbers below accept them.
    for (const char* bad : {"", " ", "12a", "1 2", "1,000", "--1", "1.0", "0x10", "+"}) {
        // An arbitrary start value, to show that a failed parse leaves the result alone.
        std::int32_t result = 99;
        EXPECT_FALSE(NumberText::TryParse(bad, result)) << bad;
        EXPECT_EQ(result, 99);
        EXPECT_EQ(ThrownKind([&] { NumberText::ParseInt32(bad); }), ErrorKind::Format) << bad;
    }
    // One past the largest value: well-formed text that does not fit reports Overflow, not Format.
    EXPECT_EQ(ThrownKind([] { NumberText::ParseInt32("2147483648"); }), ErrorKind::Overflow);
    EXPECT_EQ(ThrownKind([] { NumberText::ParseInt64("99999999999999999999"); }),
              ErrorKind::Overflow);
    EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());

    struct RealCase {
        const char* text;
        double value;
    };
    // Reals out of range do not throw: 1e400 becomes infinity and 1e-400 becomes 0.
    const RealCase reals[] = {
        {"3.5", 3.5},  {" -1e3 ", -1000},      {"1,234.5", 1234.5},      {".5", 0.5},
        {"5.", 5},     {"+2.5E-3", 0.0025},    {"1e400", HUGE_VAL},      {"-1e400", -HUGE_VAL},
        {"1e-400", 0}, {"Infinity", HUGE_VAL}, {"-infinity", -HUGE_VAL},
    };
    for (const RealCase& c : reals) {
        EXPECT_EQ(NumberText::ParseDouble(c.text), c.value) << c.text;
    }
    // Kept out of the table because NaN would not equal its expected value.
    EXPECT_TRUE(std::isnan(NumberText::ParseDouble("NaN")));
    EXPECT_EQ(NumberText::ParseFloat("0.1"), 0.1f);
    // Among these, 1e lacks its exponent digits and ,5 has a comma with no digit before it.
    for (const char* bad : {"", "abc", "1.2.3", "0x10", "1e", ",5", "1 000"}) {
        double result = 7;
        EXPECT_FALSE(NumberText::TryParse(bad, result)) << bad;
        EXPECT_EQ(result, 7);
    }
    EXPECT_EQ(ThrownKind([] { NumberText::ParseDouble("nope"); }), ErrorKind::Format);
}

TEST(NumberTextTest, TheDeviceLocaleChangesNothing) {
    // The global locale belongs to the whole process, so the old one is kept for restoring. The
    // new locale owns the facet and deletes it.
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    // The C locale too, where the device has the German one installed.
    std::string cPrevious = std::setlocale(LC_ALL, nullptr);
    // If the locale is not installed this returns null and changes nothing, and the C++ locale
    // alone is put to the test. The old name was copied to a string because a later call may
    // overwrite the buffer it came from.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // EXPECT checks do not return from the test, so a failed one still reaches the lines that
    // restore both locales.
    EXPECT_EQ(NumberText::ToString(1234.5), "1234.5");
    EXPECT_EQ(NumberText::ToString(0.1f), "0.1");
    EXPECT_EQ(NumberText::Format(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(NumberText::Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(NumberText::ParseDouble("1234.5"), 1234.5);
    double result = 0;
    EXPECT_FALSE(NumberText::TryParse("1234,5.0,0", result));
    std::setlocale(LC_ALL, cPrevious.c_str());
    std::locale::global(previous);
}
