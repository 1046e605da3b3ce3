/*
 * Builds time spans from fields, real numbers and text, does arithmetic on them and writes them
 * out. A span is one signed 64-bit count of ticks, and results that may not fit are checked before
 * they are stored. Whole fields are summed in 128 bits and then narrowed, while real numbers pass
 * through `FromDoubleTicks`. `ToString` splits the magnitude into days, hours, minutes, seconds
 * and fraction, and `TryParse` puts such fields together again.
 */
#include "base/time/TimeSpan.h"

#include "base/Error.h"
#include "base/time/PatternLiteral.h"

#include <fmt/format.h>

#include <cmath>

namespace Orrin {

namespace {

// Wide enough that no sum of fields overflows before the range check.
__extension__ typedef __int128 Wide;

TimeSpan FromDoubleTicks(double ticks) {
    if (std::isnan(ticks)) {
        ThrowArgument("value", "not a number");
    }
    double rounded = std::round(ticks);
    // 2^63 itself does not fit, and it is the first double past the range.
    if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0) {
        Throw(ErrorKind::Overflow, "the time span is too long");
    }
    return TimeSpan(static_cast<std::int64_t>(rounded));
}

// Rounding happens once, after scaling, so fractions of a unit survive: 1.5 days is 36 hours.
TimeSpan FromUnits(double value, std::int64_t scale) {
    return FromDoubleTicks(value * static_cast<double>(scale));
}

std::int64_t Checked(Wide ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) {
        ThrowArgumentRange("ticks", "the time span is too long");
    }
    return static_cast<std::int64_t>(ticks);
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view problem) {
    Throw(ErrorKind::Format, fmt::format("time span format \"{}\": {}", format, problem));
}

std::string Padded(std::int64_t value, int width) {
    return fmt::format("{:0{}}", value, width);
}

}  // namespace

// Fields may be negative or exceed their usual range: 1 hour and 90 minutes is 2:30:00. The casts
// come before the products, which could overflow in int.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : m_ticks(
          Checked((static_cast<Wide>(hours) * 3600 + static_cast<Wide>(minutes) * 60 + seconds) *
                  TicksPerSecond)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_ticks(Checked(((static_cast<Wide>(days) * 86400 + static_cast<Wide>(hours) * 3600 +
                        static_cast<Wide>(minutes) * 60 + seconds) *
                           1000 +
                       milliseconds) *
                      TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    // The range reaches one tick further below zero than above, so the lowest value has no
    // positive twin; `Negate` has the same guard.
    if (m_ticks == INT64_MIN) {
        Throw(ErrorKind::Overflow, "the duration of the shortest time span does not fit");
    }
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (m_ticks == INT64_MIN) {
        Throw(ErrorKind::Overflow, "the negation of the shortest time span does not fit");
    }
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // Plain signed overflow is undefined, so the builtin adds and reports it; `Subtract` works
    // alike.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &result)) {
        Throw(ErrorKind::Overflow, "the time span is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result)) {
        Throw(ErrorKind::Overflow, "the time span is too long");
    }
    return TimeSpan(result);
}

// Goes through double, so above 2^53 ticks the lowest digits may be lost.
TimeSpan TimeSpan::Multiply(double factor) const {
    return FromDoubleTicks(static_cast<double>(m_ticks) * factor);
}

// A zero divisor throws from `FromDoubleTicks`: as overflow for a nonzero span, as not a number
// for a zero one.
TimeSpan TimeSpan::Divide(double divisor) const {
    return FromDoubleTicks(static_cast<double>(m_ticks) / divisor);
}

// A plain ratio, 90 minutes by 60 being 1.5. A zero divisor yields infinity or NaN and does not
// throw.
double TimeSpan::Divide(TimeSpan divisor) const {
    return static_cast<double>(m_ticks) / static_cast<double>(divisor.m_ticks);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    // Work on the magnitude; unsigned so that the shortest span has one too.
    bool negative = m_ticks < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(m_ticks) : static_cast<std::uint64_t>(m_ticks);
    // Days take all that is left, the smaller units only their remainder: 36 hours are 1 day and
    // 12 hours.
    auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    auto hours = static_cast<std::int64_t>(magnitude / TicksPerHour % 24);
    auto minutes = static_cast<std::int64_t>(magnitude / TicksPerMinute % 60);
    auto seconds = static_cast<std::int64_t>(magnitude / TicksPerSecond % 60);
    auto fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);
    std::string sign = negative ? "-" : "";

    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = sign;
        // Days appear only when nonzero, and a fraction then has all seven digits:
        // "1.02:03:04.5000000".
        if (days != 0) {
            out += fmt::format("{}.", days);
        }
        out += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
        if (fraction != 0) {
            out += "." + Padded(fraction, 7);
        }
        return out;
    }
    // The short form of the same span is "1:2:03:04.5"; the nonzero fraction guarantees a digit to
    // stop at when zeros are trimmed.
    if (format == "g") {
        std::string out = sign;
        if (days != 0) {
            out += fmt::format("{}:", days);
        }
        out += fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
        if (fraction != 0) {
            std::string digits = Padded(fraction, 7);
            out += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
        }
        return out;
    }
    // The long form leaves nothing out, so zero days and a zero fraction are written too.
    if (format == "G") {
        return sign + fmt::format("{}:{:02}:{:02}:{:02}.{}", days, hours, minutes, seconds,
                                  Padded(fraction, 7));
    }
    // A lone '%' or '\' goes on to the pattern loop, which writes nothing for the first and throws
    // for the second.
    if (format.size() == 1 && format != "%" && format != "\\") {
        BadFormat(format, "unknown standard format");
    }

    // Custom patterns never show a sign: a caller writes it as a literal.
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        if (AppendPatternLiteral(format, i, out, "time span")) {
            continue;
        }
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        switch (c) {
            case 'd':
                if (run > 8) {
                    BadFormat(format, "more than 8 'd'");
                }
                out += Padded(days, static_cast<int>(run));
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) {
                    BadFormat(format, fmt::format("more than 2 '{}'", c));
                }
                out += Padded(c == 'h' ? hours : (c == 'm' ? minutes : seconds),
                              static_cast<int>(run));
                break;
            case 'f':
            case 'F': {
                if (run > 7) {
                    BadFormat(format, fmt::format("more than 7 '{}'", c));
                }
                // Cut, not rounded. When F leaves no digits, a quoted dot before it stays.
                std::string digits = Padded(fraction, 7).substr(0, run);
                if (c == 'F') {
                    std::size_t last = digits.find_last_not_of('0');
                    digits.resize(last == std::string::npos ? 0 : last + 1);
                }
                out += digits;
                break;
            }
            case '%':
                i += 1;
                continue;
            default:
                // Stricter than dates: "hh:mm" throws and "hh\:mm" works. `BadFormat` does not
                // return, so the step below is not reached.
                BadFormat(format, fmt::format("'{}' must be quoted or escaped", c));
        }
        i += run;
    }
    return out;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    // Fields: optional days, hours, minutes, optional seconds, optional fraction.
    auto number = [&](std::int64_t& value, int& digits) {
        value = 0;
        digits = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            // Tested before each digit is added, so `value` stays near 10^12 at most and cannot
            // overflow.
            if (value > 100000000000LL) {
                return false;
            }
            value = value * 10 + (text.front() - '0');
            ++digits;
            text.remove_prefix(1);
        }
        return digits > 0;
    };
    std::int64_t first = 0;
    int digits = 0;
    if (!number(first, digits)) {
        return false;
    }
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (text.empty()) {
        // A number alone counts days: "5" is five days.
        days = first;
    } else {
        // The character behind the first number decides its meaning: "1.02:03" starts with days,
        // "1:02" with hours. After days, hours and minutes are compulsory, so "1.5" is refused.
        if (text.front() == '.') {
            days = first;
            text.remove_prefix(1);
            if (!number(hours, digits)) {
                return false;
            }
        } else {
            hours = first;
        }
        if (text.empty() || text.front() != ':') {
            return false;
        }
        text.remove_prefix(1);
        if (!number(minutes, digits)) {
            return false;
        }
        if (!text.empty() && text.front() == ':') {
            text.remove_prefix(1);
            if (!number(seconds, digits)) {
                return false;
            }
            if (!text.empty() && text.front() == '.') {
                text.remove_prefix(1);
                if (!number(fraction, digits) || digits > 7) {
                    return false;
                }
                // ".5" becomes 5000000 ticks.
                for (int i = digits; i < 7; ++i) {
                    fraction *= 10;
                }
            }
        }
        // Only days may be large; "24:00" is refused and has to be written "1.00:00".
        if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) {
            return false;
        }
    }
    // The largest day count would overflow 64 bits once turned into ticks.
    Wide ticks = ((static_cast<Wide>(days) * 24 + hours) * 60 + minutes) * 60 + seconds;
    ticks = ticks * TicksPerSecond + fraction;
    // The sign covers all fields, so "-1.12:00" is minus 36 hours. Negating before the check also
    // lets the shortest span be read.
    if (negative) {
        ticks = -ticks;
    }
    if (ticks > INT64_MAX || ticks < INT64_MIN) {
        return false;
    }
    result = TimeSpan(static_cast<std::int64_t>(ticks));
    return true;
}

// The throwing form of `TryParse`, with the rejected text in the message.
TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) {
        Throw(ErrorKind::Format, fmt::format("\"{}\" is not a time span", text));
    }
    return result;
}

}  // namespace Orrin
