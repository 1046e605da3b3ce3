/*
 * Turns integers and floating-point values into a digit string, a scale and a sign. Each factory
 * prints the magnitude with std::to_chars, collects the digits without the point, sets the scale
 * to where the point falls and runs Trim, so equal values have one form. Significant and Fixed
 * print extra digits first and then let Round cut the decimal text.
 */
#include "base/text/Digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Orrin {

namespace {

// Restores the form without outer zeros. Each leading zero dropped lowers the scale by one, while
// trailing zeros leave it alone: "0.05" arrives as "005" with scale 1 and becomes "5" with scale
// -1. Zero ends with no digits and scale 0 but keeps its sign flag.
void Trim(Digits& d) {
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Reads "d.ddde+XX" as written by to_chars in scientific form.
Digits FromScientific(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits += c;
        }
    }
    int exponent = 0;
    std::string_view rest = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus.
    if (!rest.empty() && rest[0] == '+') {
        rest.remove_prefix(1);
    }
    std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
    // Scientific text has one digit before the point, while the scale counts from in front of the
    // first digit: "1.5e+03" gives "15" with scale 4.
    d.scale = exponent + 1;
    Trim(d);
    return d;
}

// Reads "ddd.ddd" as written by to_chars in fixed form.
Digits FromFixed(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        point = text.size();
    }
    for (char c : text) {
        if (c != '.') {
            d.digits += c;
        }
    }
    d.scale = static_cast<int>(point);
    Trim(d);
    return d;
}

// Digits carried past the wanted precision, so that rounding twice cannot go wrong short of a
// run of this many nines.
constexpr int Guard = 24;

}  // namespace

Digits Digits::FromUnsigned(std::uint64_t value, bool negative) {
    Digits d;
    d.negative = negative;
    std::array<char, 24> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    d.digits.assign(buffer.data(), result.ptr);
    d.scale = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

Digits Digits::FromInteger(std::int64_t value) {
    // Negating in unsigned arithmetic gives the lowest value its magnitude, 2^63, without signed
    // overflow.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

Digits Digits::Shortest(double value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific);
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
    return FromScientific({buffer.data(), result.ptr}, std::signbit(value));
}

// Not interchangeable with the double overload: 0.1f gives "1" here, but widened to double it
// would give "10000000149011612".
Digits Digits::Shortest(float value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific);
    return FromScientific({buffer.data(), result.ptr}, std::signbit(value));
}

Digits Digits::Significant(double value, int count) {
    std::array<char, 200> buffer{};
    // One digit stands before the point, hence the -1: a count of 3 prints 26 decimals, 27 digits
    // in all, and Round then cuts them to 3.
    int precision = std::min(std::max(count, 1) - 1 + Guard, 150);
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific, precision);
    Digits d = FromScientific({buffer.data(), result.ptr}, std::signbit(value));
    d.Round(count);
    return d;
}

Digits Digits::Fixed(double value, int count) {
    // A double has at most 309 integer digits and 1074 fraction bits.
    std::array<char, 1400> buffer{};
    // The cap keeps the longest text, 309 digits, the point and 1000 decimals, within the buffer.
    int precision = std::min(std::max(count, 0) + Guard, 1000);
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::fixed, precision);
    Digits d = FromFixed({buffer.data(), result.ptr}, std::signbit(value));
    d.RoundFraction(count);
    return d;
}

void Digits::Round(int count) {
    if (count >= static_cast<int>(digits.size())) {
        return;
    }
    // The cut lies left of a zero in front of the first digit, so the value is under a tenth of
    // the last kept unit: 0.04 to no decimals has count -1 and becomes zero.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran off the front. 9.996 to two decimals keeps "999", turns it into "000",
        // gains a "1" and scale 2, and is trimmed to "1", which is 10. A count of 0 also lands
        // here: 0.6 becomes 1.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++scale;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    Trim(*this);
}

}  // namespace Orrin
