// Reading numbers from text, without the locale: surrounding white space allowed, the
// invariant culture's signs, exponents and the words for infinity and not-a-number.
#include "base/Error.h"
#include "base/text/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Orrin::NumberText {

namespace {

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Strip(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Keeps malformed text apart from a number that does not fit: ParseOrThrow raises a different
// error for each, while TryParse turns both into false.
enum class Parsed { Ok, Bad, Overflow };

// Reads the magnitude as 64 unsigned bits and then checks it against the range of T. `result` is
// written just before Ok is returned, so a failure leaves it as it was.
template <class T>
Parsed ParseInteger(std::string_view text, T& result) {
    text = Strip(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return Parsed::Bad;
    }
    std::uint64_t magnitude = 0;
    // With nothing but digits left, from_chars consumes the whole text and can fail only by range.
    // This also rejects a second sign, inner spaces and group separators.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return Parsed::Bad;
        }
    }
    auto end = text.data() + text.size();
    auto parsed = std::from_chars(text.data(), end, magnitude);
    if (parsed.ec == std::errc::result_out_of_range) {
        return Parsed::Overflow;
    }
    using U = std::make_unsigned_t<T>;
    // The negative side reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // after a minus sign.
    U limit = negative ? static_cast<U>(static_cast<U>(std::numeric_limits<T>::max()) + 1)
                       : static_cast<U>(std::numeric_limits<T>::max());
    if (magnitude > limit) {
        return Parsed::Overflow;
    }
    // Negated as unsigned, so the lowest value of T needs no positive counterpart in T.
    result = negative ? static_cast<T>(0 - static_cast<U>(magnitude)) : static_cast<T>(magnitude);
    return Parsed::Ok;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Tries the words first, then strips group separators and leaves the number to from_chars.
// `result` changes only when true is returned.
template <class T>
bool ParseReal(std::string_view text, T& result) {
    text = Strip(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // The sign is already off, so "-Infinity" matches too. A sign before NaN is accepted and
    // dropped.
    if (EqualsIgnoreCase(body, "Infinity") || body == "\u221E") {
        result =
            negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(body, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // Group separators may sit between the digits before the point.
    std::string clean;
    bool seenDigit = false;
    bool integerPart = true;
    for (char c : body) {
        // Group sizes are not checked, so "1,23" reads as 123. A comma before the first digit or
        // after the point stays in the text and makes it fail below.
        if (c == ',' && integerPart && seenDigit) {
            continue;
        }
        if (c == '.' || c == 'e' || c == 'E') {
            integerPart = false;
        }
        seenDigit = seenDigit || (c >= '0' && c <= '9');
        clean += c;
    }
    // from_chars would itself accept "inf", "nan" or a minus sign, so the first character must be
    // a digit or a point; this turns away "inf" and "+-5".
    if (clean.empty() || !(std::isdigit(static_cast<unsigned char>(clean[0])) || clean[0] == '.') ||
        !seenDigit) {
        return false;
    }
    T value{};
    const char* end = clean.data() + clean.size();
    auto parsed = std::from_chars(clean.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1.5x" fails here. A number out of
    // range is still consumed whole and passes on.
    if (parsed.ptr != end) {
        return false;
    }
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero. The decimal exponent decides which.
        std::size_t e = clean.find_first_of("eE");
        std::string_view mantissa = std::string_view(clean).substr(0, e);
        long long exponent = 0;
        if (e != std::string::npos) {
            std::string_view digits = std::string_view(clean).substr(e + 1);
            bool minus = !digits.empty() && digits[0] == '-';
            if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
                digits.remove_prefix(1);
            }
            for (char c : digits) {
                // The cap prevents overflow on a long exponent. The characters are known to be
                // digits, since from_chars accepted the whole text.
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1000000);
            }
            exponent = minus ? -exponent : exponent;
        }
        std::size_t point = mantissa.find('.');
        std::size_t first = mantissa.find_first_of("123456789");
        // Finds the power of ten p that writes the mantissa as 0.d1d2... x 10^p. "123.4" gives 3 -
        // 0 = 3; "0.001" gives 1 - 4 = -3, corrected to -2 because the point itself was counted.
        long long position =
            static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) -
            static_cast<long long>(first);
        if (first > point) {
            ++position;
        }
        // "1e400" sums to 401 and reads as infinity; "1e-400" sums to -399 and reads as zero.
        value = exponent + position > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (parsed.ec != std::errc()) {
        return false;
    }
    // Applied last, so "-0" and tiny negative numbers give negative zero.
    result = negative ? -value : value;
    return true;
}

// The message quotes the text as passed in, white space included. Overflow arises for integers
// alone, since reals become infinity or zero instead.
template <class T>
T ParseOrThrow(std::string_view text, std::string_view type) {
    T result{};
    if constexpr (std::is_integral_v<T>) {
        switch (ParseInteger(text, result)) {
            case Parsed::Ok:
                return result;
            case Parsed::Overflow:
                Throw(ErrorKind::Overflow,
                      fmt::format("\"{}\" is out of range for {}", text, type));
            case Parsed::Bad:
                break;
        }
    } else if (ParseReal(text, result)) {
        return result;
    }
    Throw(ErrorKind::Format, fmt::format("\"{}\" is not a valid {}", text, type));
}

}  // namespace

std::int32_t ParseInt32(std::string_view text) {
    return ParseOrThrow<std::int32_t>(text, "32-bit integer");
}
std::int64_t ParseInt64(std::string_view text) {
    return ParseOrThrow<std::int64_t>(text, "64-bit integer");
}
float ParseFloat(std::string_view text) {
    return ParseOrThrow<float>(text, "number");
}
double ParseDouble(std::string_view text) {
    return ParseOrThrow<double>(text, "number");
}

bool TryParse(std::string_view text, std::int32_t& result) {
    return ParseInteger(text, result) == Parsed::Ok;
}
bool TryParse(std::string_view text, std::int64_t& result) {
    return ParseInteger(text, result) == Parsed::Ok;
}
// A real number too large or too small counts as a success here, unlike an integer out of range.
bool TryParse(std::string_view text, float& result) {
    return ParseReal(text, result);
}
bool TryParse(std::string_view text, double& result) {
    return ParseReal(text, result);
}

}  // namespace Orrin::NumberText
