/*
 * Formats numbers by standard letters such as "F2" or by custom patterns such as "#,##0.00". The
 * public functions wrap their value in a Number, and FormatNumber settles infinities and NaN, then
 * chooses Standard or Custom from the format's shape. Both obtain Digits already rounded to the
 * places to be shown and then only lay out characters, so rounding must come before layout. Custom
 * reads a section into a Section first and writes it in a second pass, because digit placement
 * depends on the total number of placeholders.
 */
#include "base/text/NumberText.h"

#include "base/Error.h"
#include "base/text/Digits.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Orrin::NumberText {

namespace {

enum class Kind { Int32, Int64, Float, Double };

// `kind` tells which of `integer` and `real` holds the value; the other stays 0. A float is stored
// widened to double, which is exact, so casting it back recovers the same float.
struct Number {
    Kind kind;
    std::int64_t integer = 0;
    double real = 0;

    bool isInteger() const { return kind == Kind::Int32 || kind == Kind::Int64; }
    // The digits that the default text and "G"/"R" start from.
    Digits Exact() const {
        if (isInteger()) {
            return Digits::FromInteger(integer);
        }
        return kind == Kind::Float ? Digits::Shortest(static_cast<float>(real))
                                   : Digits::Shortest(real);
    }
    Digits Significant(int count) const {
        if (isInteger()) {
            Digits d = Digits::FromInteger(integer);
            d.Round(count);
            return d;
        }
        return Digits::Significant(real, count);
    }
    // An integer has no fraction to round; the layout adds the zeros after the point.
    Digits Fixed(int count) const {
        if (isInteger()) {
            return Digits::FromInteger(integer);
        }
        return Digits::Fixed(real, count);
    }
    // The precision below which the default text keeps positional form.
    int shortestWidth() const { return kind == Kind::Float ? 7 : 15; }
};

constexpr int MaxPrecision = 999;

[[noreturn]] void BadFormat(std::string_view format, std::string_view problem) {
    Throw(ErrorKind::Format, fmt::format("number format \"{}\": {}", format, problem));
}

// Looks at the digits after rounding, so -0.001 with "F2" gives "0.00" without a sign.
std::string Sign(const Digits& d) {
    return d.negative && !d.isZero() ? "-" : "";
}

// Writes at least one digit, "0" for values below 1. At supplies zeros past the stored digits:
// 1200 is "12" with scale 4, and the comma goes in at i = 1, where three digits remain, giving
// "1,200".
std::string IntegerPart(const Digits& d, bool group) {
    std::string out;
    int count = std::max(d.scale, 1);
    for (int i = 0; i < count; ++i) {
        if (group && i > 0 && (count - i) % 3 == 0) {
            out += ',';
        }
        out += d.scale <= 0 ? '0' : d.At(i);
    }
    return out;
}

// 0.05 is "5" with scale -1, so two places read positions -1 and 0 and give "05". Digits beyond
// `count` are cut, not rounded.
std::string FractionPart(const Digits& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += d.At(d.scale + i);
    }
    return out;
}

// Padding goes between sign and digits: 5 with three digits and `plus` gives "E+005".
std::string Exponent(int exponent, int minimumDigits, bool plus, char letter) {
    std::string out(1, letter);
    if (exponent < 0) {
        out += '-';
    } else if (plus) {
        out += '+';
    }
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minimumDigits) {
        out.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    return out + digits;
}

// `d` must already be rounded to `decimals` places.
std::string FixedText(const Digits& d, int decimals, bool group) {
    std::string out = Sign(d) + IntegerPart(d, group);
    if (decimals > 0) {
        out += '.' + FractionPart(d, decimals);
    }
    return out;
}

// The general form: positional while the exponent fits in `width` digits and the value is at
// least 0.0001, else "d.dddE+XX".
std::string GeneralText(const Digits& d, int width, char letter) {
    // Zero has no first digit to read below. Unlike the fixed forms, this one keeps the sign of
    // negative zero.
    if (d.isZero()) {
        return d.negative ? "-0" : "0";
    }
    std::string out = d.negative ? "-" : "";
    int length = static_cast<int>(d.digits.size());
    // The scale is one more than the exponent. At width 7, 1e8 has scale 9 and gives "1E+08";
    // 0.0000125 is "125" with scale -4 and gives "1.25E-05".
    if (d.scale > width || d.scale < -3) {
        out += d.digits[0];
        if (length > 1) {
            out += '.' + d.digits.substr(1);
        }
        return out + Exponent(d.scale - 1, 2, true, letter);
    }
    out += IntegerPart(d, false);
    if (length > d.scale) {
        out += '.';
        // For values below 0.1 the index starts negative, and At yields the zeros that follow the
        // point.
        for (int i = d.scale; i < length; ++i) {
            out += d.At(i);
        }
    }
    return out;
}

std::string Hex(const Number& n, int width, bool upper) {
    // Going through 32 unsigned bits stops sign extension, so the 32-bit -1 prints as 8 digits
    // rather than 16.
    std::uint64_t bits = n.kind == Kind::Int32
                             ? static_cast<std::uint32_t>(static_cast<std::int32_t>(n.integer))
                             : static_cast<std::uint64_t>(n.integer);
    std::array<char, 20> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
    std::string digits(buffer.data(), result.ptr);
    if (upper) {
        for (char& c : digits) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

// A `precision` of -1 means none was given, and each letter then takes its own default. `format`
// serves the error messages alone.
std::string Standard(const Number& n, char letter, int precision, std::string_view format) {
    bool given = precision >= 0;
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (upper) {
        case 'D': {
            if (!n.isInteger()) {
                BadFormat(format, "D takes integers only");
            }
            Digits d = Digits::FromInteger(n.integer);
            // Trailing zeros were trimmed from the digits, so they are put back up to the scale:
            // 1200 is "12" plus two zeros. The precision counts digits without the sign, so -5
            // with "D3" gives "-005".
            std::string digits =
                d.isZero() ? "0" : d.digits + std::string(d.scale - d.digits.size(), '0');
            if (static_cast<int>(digits.size()) < precision) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return Sign(d) + digits;
        }
        case 'X':
            if (!n.isInteger()) {
                BadFormat(format, "X takes integers only");
            }
            return Hex(n, precision, letter == 'X');
        case 'F': {
            int decimals = given ? precision : 2;
            return FixedText(n.Fixed(decimals), decimals, false);
        }
        case 'N': {
            int decimals = given ? precision : 2;
            return FixedText(n.Fixed(decimals), decimals, true);
        }
        case 'P': {
            int decimals = given ? precision : 2;
            // Multiplying by 100 is a shift of the scale, so rounding needs two more places
            // beforehand: 0.1234 keeps four decimals and shows as "12.34 %".
            Digits d = n.isInteger() ? Digits::FromInteger(n.integer)
                                     : Digits::Fixed(n.real, decimals + 2);
            // Zero must keep scale 0, or its integer part would be written as "00".
            if (!d.isZero()) {
                d.scale += 2;
            }
            return FixedText(d, decimals, true) + " %";
        }
        case 'C': {
            int decimals = given ? precision : 2;
            Digits d = n.Fixed(decimals);
            // The sign becomes parentheses, so it is cleared before layout: -5.5 shows its amount
            // as 5.50 in parentheses. An amount that rounds to zero gets none.
            bool negative = d.negative && !d.isZero();
            d.negative = false;
            std::string text = "\u00A4" + FixedText(d, decimals, true);
            return negative ? "(" + text + ")" : text;
        }
        case 'E': {
            int decimals = given ? precision : 6;
            // One digit stands before the point, hence the extra one. A carry moves the exponent
            // by itself: 9.996 with "E2" rounds to "1" with scale 2 and gives "1.00E+001".
            Digits d = n.Significant(decimals + 1);
            std::string out = Sign(d) + d.At(0);
            if (decimals > 0) {
                out += '.';
                for (int i = 1; i <= decimals; ++i) {
                    out += d.At(i);
                }
            }
            int exponent = d.isZero() ? 0 : d.scale - 1;
            return out + Exponent(exponent, 3, true, letter);
        }
        case 'G':
        case 'R': {
            char e = letter == 'g' || letter == 'r' ? 'e' : 'E';
            // "G0" counts as no precision, and "R" ignores any.
            if (upper == 'G' && precision > 0) {
                Digits d = n.Significant(precision);
                return GeneralText(d, precision, e);
            }
            Digits d = n.Exact();
            // An integer's width equals its own length, so it stays positional. A double needs
            // more than 15 integer digits, and more than it has significant ones, to take an
            // exponent: 1e14 is written out, 1e15 becomes "1E+15".
            int width = n.isInteger()
                            ? std::max<int>(d.scale, 1)
                            : std::max<int>(static_cast<int>(d.digits.size()), n.shortestWidth());
            if (n.isInteger() && d.isZero()) {
                return "0";
            }
            return GeneralText(d, width, e);
        }
        default:
            BadFormat(format, "unknown format letter");
    }
}

// A custom pattern: one section of up to three (positive; negative; zero).
struct Section {
    // A view into the caller's format text, which must outlive the section.
    std::string_view text;
    int integerPlaces = 0;  // '0' and '#' before the point
    int firstZero = -1;     // index among them of the first '0'
    int decimalPlaces = 0;  // '0' and '#' after the point
    int lastZero = -1;      // index among them of the last '0'
    bool grouping = false;
    int scaling = 0;  // commas right before the point: each divides by 1000
    int shift = 0;    // powers of ten from '%' and the per-mille sign
    bool scientific = false;
};

// Finds the end of a literal that starts at `i`, for '\' escapes and quotes.
std::size_t SkipLiteral(std::string_view text, std::size_t i) {
    char c = text[i];
    if (c == '\\') {
        // Clamped because a backslash may be the last character. An unclosed quote likewise runs
        // to the end.
        return std::min(i + 2, text.size());
    }
    std::size_t close = text.find(c, i + 1);
    return close == std::string_view::npos ? text.size() : close + 1;
}

// Returns at least one section, the whole format when it has no ';'. Literals are skipped, so a
// quoted or escaped ';' does not split.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\\' || c == '\'' || c == '"') {
            i = SkipLiteral(format, i);
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Without a '0' after the letter and optional sign, an 'E' is plain text, as in "0 EUR".
bool StartsExponent(std::string_view text, std::size_t i) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        ++j;
    }
    return j < text.size() && text[j] == '0';
}

// Gathers what rounding and layout need to know and writes nothing. Literals are skipped so that a
// quoted '0' or '%' has no effect on the number.
Section ReadSection(std::string_view text) {
    Section s;
    s.text = text;
    bool afterPoint = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\\' || c == '\'' || c == '"') {
            i = SkipLiteral(text, i);
            continue;
        }
        if (c == '0' || c == '#') {
            // A comma's meaning depends on what follows, so it waits in pendingCommas. A later
            // integer placeholder makes it grouping, as in "#,##0"; the point or the end makes it
            // scaling, as in "0,,", which shows 1234567 as 1.
            if (pendingCommas > 0 && !afterPoint && s.integerPlaces > 0) {
                s.grouping = true;
            }
            pendingCommas = 0;
            if (afterPoint) {
                if (c == '0') {
                    s.lastZero = s.decimalPlaces;
                }
                ++s.decimalPlaces;
            } else {
                if (c == '0' && s.firstZero < 0) {
                    s.firstZero = s.integerPlaces;
                }
                ++s.integerPlaces;
            }
        } else if (c == ',') {
            if (!afterPoint && s.integerPlaces > 0) {
                ++pendingCommas;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                s.scaling += pendingCommas;
                pendingCommas = 0;
                afterPoint = true;
            }
        } else if (c == '%') {
            s.shift += 2;
        } else if (text.substr(i).starts_with("\u2030")) {
            // The sign takes several bytes, but the loop steps one at a time; the remaining bytes
            // match no branch here, so the shift is added once.
            s.shift += 3;
        } else if ((c == 'E' || c == 'e') && StartsExponent(text, i)) {
            s.scientific = true;
            ++i;
            while (i < text.size() && (text[i] == '+' || text[i] == '-' || text[i] == '0')) {
                ++i;
            }
            continue;
        }
        ++i;
    }
    if (!afterPoint) {
        s.scaling += pendingCommas;
    }
    return s;
}

// Lays out one section over the rounded digits, which carry no sign.
std::string WriteSection(const Section& s, const Digits& d) {
    int exponent = 0;
    Digits shown = d;
    if (s.scientific && !d.isZero()) {
        // Moves the point so that the integer placeholders are filled and the exponent takes up
        // the difference. 1234.5 with "0.00E+00" arrives as "123" with scale 4, so the exponent is
        // 3 and the text "1.23E+03".
        exponent = d.scale - s.integerPlaces;
        shown.scale = s.integerPlaces;
    }
    std::string integer;
    // A value below 1 yields no integer digits, so "#.##" shows 0.5 as ".5".
    for (int i = 0; i < shown.scale; ++i) {
        integer += shown.At(i);
    }
    // Each place from the first '0' rightwards must show a digit: "#000" has four places with the
    // first zero at 1, so at least three digits.
    int minimum = s.firstZero < 0 ? 0 : s.integerPlaces - s.firstZero;
    if (static_cast<int>(integer.size()) < minimum) {
        integer.insert(0, static_cast<std::size_t>(minimum) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < s.decimalPlaces; ++i) {
        fraction += shown.At(shown.scale + i);
    }
    // Drops trailing zeros but keeps places up to the last '0': "0.0#" shows 2.5 as "2.5" and 2 as
    // "2.0".
    std::size_t keep = fraction.find_last_not_of('0');
    keep = keep == std::string::npos ? 0 : keep + 1;
    fraction.resize(std::max<std::size_t>(keep, static_cast<std::size_t>(s.lastZero + 1)));

    std::string out;
    int length = static_cast<int>(integer.size());
    int slot = 0;  // integer placeholders seen
    int fractionSlot = 0;
    bool afterPoint = false;
    // Writes one integer digit, then a comma when a multiple of three digits remains to its right.
    // Counting actual digits rather than placeholders lets "#,##0" group numbers of any length.
    auto put = [&](int index) {
        out += integer[static_cast<std::size_t>(index)];
        int right = length - 1 - index;
        if (s.grouping && right > 0 && right % 3 == 0) {
            out += ',';
        }
    };
    const std::string_view text = s.text;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size()) {
                out += text[i + 1];
            }
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t end = SkipLiteral(text, i);
            // Leaves the closing quote out when there is one; an unclosed literal is taken to the
            // end.
            std::size_t close =
                end > i + 1 && end <= text.size() && text[end - 1] == c ? end - 1 : end;
            out.append(text.substr(i + 1, close - i - 1));
            i = end;
            continue;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            // Digits are aligned to the right. With more digits than placeholders, the first one
            // also writes the surplus: 123 in "0-0" gives "12-3". With fewer, the index is
            // negative and the placeholder writes nothing.
            int index = length - s.integerPlaces + slot;
            if (slot == 0) {
                for (int j = 0; j < index; ++j) {
                    put(j);
                }
            }
            if (index >= 0) {
                put(index);
            }
            ++slot;
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fractionSlot < static_cast<int>(fraction.size())) {
                out += fraction[static_cast<std::size_t>(fractionSlot)];
            }
            ++fractionSlot;
        } else if (c == '.') {
            if (!afterPoint) {
                // A pattern such as ".00" has no integer placeholder to write the digits, so they
                // go out before the point: 12.5 gives "12.50".
                if (s.integerPlaces == 0 && slot == 0) {
                    for (int j = 0; j < length; ++j) {
                        put(j);
                    }
                }
                afterPoint = true;
                // No point is written without a fraction, so "#.##" shows 5 as "5".
                if (!fraction.empty()) {
                    out += '.';
                }
            }
        } else if (c == ',') {
            // grouping and scaling are already applied
        } else if ((c == 'E' || c == 'e') && StartsExponent(text, i)) {
            ++i;
            bool plus = text[i] == '+';
            if (text[i] == '+' || text[i] == '-') {
                ++i;
            }
            int zeros = 0;
            while (i < text.size() && text[i] == '0') {
                ++zeros;
                ++i;
            }
            out += Exponent(exponent, zeros, plus, c);
            continue;
        } else {
            // Other characters are copied, including the percent sign, whose scaling was done
            // before rounding.
            out += c;
        }
        ++i;
    }
    return out;
}

// Rounds with the first section's rules before choosing a section, so a small value that rounds to
// zero there uses the zero section. An empty second or third section falls back to the first.
std::string Custom(const Number& n, std::string_view format) {
    std::vector<std::string_view> sections = SplitSections(format);
    auto round = [&](const Section& s) {
        // Limiting the digits hides binary noise: 0.1f is about 0.100000001 exactly, and 7 digits
        // make it 0.1.
        Digits d = n.isInteger() ? Digits::FromInteger(n.integer)
                                 : Digits::Significant(n.real, n.kind == Kind::Float ? 7 : 15);
        // Shift and scaling are applied ahead of rounding so that it acts on the number as shown.
        // Zero keeps scale 0, or it would gain extra zeros.
        if (!d.isZero()) {
            d.scale += s.shift - 3 * s.scaling;
        }
        if (s.scientific) {
            d.Round(s.integerPlaces + s.decimalPlaces);
        } else {
            d.RoundFraction(s.decimalPlaces);
        }
        return d;
    };
    Section first = ReadSection(sections[0]);
    Digits d = round(first);
    bool negative = d.negative && !d.isZero();
    std::size_t pick = 0;
    if (d.isZero() && sections.size() == 3 && !sections[2].empty()) {
        pick = 2;
    } else if (negative && sections.size() >= 2 && !sections[1].empty()) {
        pick = 1;
    }
    if (pick == 0) {
        d.negative = false;
        // A negative number in the first section gets its minus sign here, in front of the whole
        // section, literals included.
        return (negative ? "-" : "") + WriteSection(first, d);
    }
    Section chosen = ReadSection(sections[pick]);
    // Starts over from the number, since the chosen section may have other places, scaling or
    // percent signs. Its sign is dropped because the section's own text expresses it: -5 with
    // "0;(0)" gives "(5)".
    Digits again = round(chosen);
    again.negative = false;
    return WriteSection(chosen, again);
}

std::string FormatNumber(const Number& n, std::string_view format) {
    // Must come first: to_chars writes words for these values, which Digits cannot read. The
    // format is not examined for them.
    if (!n.isInteger() && !std::isfinite(n.real)) {
        if (std::isnan(n.real)) {
            return "NaN";
        }
        return n.real < 0 ? "-Infinity" : "Infinity";
    }
    if (format.empty()) {
        return Standard(n, 'G', -1, format);
    }
    char letter = format[0];
    if (std::isalpha(static_cast<unsigned char>(letter))) {
        int precision = -1;
        bool digits = true;
        // A letter followed by nothing but digits is a standard format; anything else, such as
        // "D5x", is treated as a custom pattern.
        for (char c : format.substr(1)) {
            digits = digits && c >= '0' && c <= '9';
        }
        if (digits) {
            if (format.size() > 1) {
                auto read =
                    std::from_chars(format.data() + 1, format.data() + format.size(), precision);
                // The text is all digits, so the failure means the number overflows int; it is
                // made to fail the limit check below.
                if (read.ec != std::errc()) {
                    precision = MaxPrecision + 1;
                }
            }
            if (precision > MaxPrecision) {
                BadFormat(format, "precision above 999");
            }
            return Standard(n, letter, precision, format);
        }
    }
    return Custom(n, format);
}

}  // namespace

std::string ToString(std::int32_t value) {
    return fmt::format("{}", value);
}
std::string ToString(std::int64_t value) {
    return fmt::format("{}", value);
}
std::string ToString(std::uint64_t value) {
    return fmt::format("{}", value);
}
// An empty format leads to "G" without a precision, the shortest text that reads back to the same
// float.
std::string ToString(float value) {
    return FormatNumber({Kind::Float, 0, value}, {});
}
std::string ToString(double value) {
    return FormatNumber({Kind::Double, 0, value}, {});
}

std::string Format(std::int32_t value, std::string_view format) {
    return FormatNumber({Kind::Int32, value, 0}, format);
}
std::string Format(std::int64_t value, std::string_view format) {
    return FormatNumber({Kind::Int64, value, 0}, format);
}
std::string Format(float value, std::string_view format) {
    return FormatNumber({Kind::Float, 0, value}, format);
}
std::string Format(double value, std::string_view format) {
    return FormatNumber({Kind::Double, 0, value}, format);
}

}  // namespace Orrin::NumberText
