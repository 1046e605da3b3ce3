#pragma once
// The decimal digits of a number, as the number formatters lay them out: the value is
// 0.d1d2d3... x 10^scale. Exact for integers; for floating point either the shortest digits that
// read back to the same value, or the exact binary value rounded half away from zero.
#include <cstdint>
#include <string>

namespace Orrin {

struct Digits {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;

    static Digits FromInteger(std::int64_t value);
    static Digits FromUnsigned(std::uint64_t value, bool negative);
    /// The shortest digits that read back to `value` (finite only).
    static Digits Shortest(double value);
    static Digits Shortest(float value);
    /// `value` rounded to `count` significant digits.
    static Digits Significant(double value, int count);
    /// `value` rounded to `count` digits after the decimal point.
    static Digits Fixed(double value, int count);

    bool isZero() const { return digits.empty(); }
    /// Keeps the first `count` digits, rounding half away from zero (count may be 0 or less).
    void Round(int count);
    /// Rounds to `count` digits after the decimal point.
    void RoundFraction(int count) { Round(scale + count); }
    /// The digit at position `index` (0 is the first), '0' past the end.
    char At(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

}  // namespace Orrin
