#pragma once
// `TimeSpan`: a signed length of time in ticks of 100 ns, the unit dates count in too.
//
// The From* builders take fractions and round to the nearest tick; a result outside the range
// of a 64-bit tick count throws `Overflow`, NaN throws `Argument`. Component properties keep the
// sign (-90 minutes has Hours -1, Minutes -30); Total* are fractional.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orrin {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;
    static constexpr std::string_view TypeName = "System.TimeSpan";

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    /// Throws `ArgumentRange` when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr std::int64_t ticks() const { return m_ticks; }
    int days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    int hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    int minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
    double totalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    /// The absolute length; throws `Overflow` for `MinValue`.
    TimeSpan Duration() const;
    /// Throws `Overflow` for `MinValue`.
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Multiply(double factor) const;
    /// A zero divisor throws `Overflow`, as any result too long for a span does.
    TimeSpan Divide(double divisor) const;
    /// The ratio of two spans; a zero divisor gives an infinity or NaN.
    double Divide(TimeSpan divisor) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator*(double factor) const { return Multiply(factor); }
    TimeSpan operator/(double divisor) const { return Divide(divisor); }
    double operator/(TimeSpan divisor) const { return Divide(divisor); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    int CompareTo(TimeSpan other) const {
        return m_ticks < other.m_ticks ? -1 : m_ticks > other.m_ticks;
    }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// "c" (as above), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"), or a
    /// custom pattern of d, h, m, s, f and F letters with quoted or '\'-escaped literals.
    /// Throws `Format` on any other text.
    std::string ToString(std::string_view format) const;
    /// Reads "[-][d.]h:mm[:ss[.fffffff]]" or "[-]d"; throws `Format` or `Overflow`.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result);

private:
    std::int64_t m_ticks = 0;
};

}  // namespace Orrin
