#pragma once
// `DateTime`: a date and time of day in ticks of 100 ns since 0001-01-01 00:00, from then to the
// end of 9999, with a kind that says whether it is UTC, local wall time, or unspecified.
//
// Arithmetic and comparison use the ticks alone; the kind is carried along. Local conversions use
// the zone of `Clock` (UTC when no host runs), or one given. A field or result outside the range
// throws `ArgumentRange`. Text follows the invariant culture: English names, '/' and ':' as
// separators, the same on every device.
#include "base/time/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class TimeZone;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;
    static constexpr std::string_view TypeName = "System.DateTime";

    constexpr DateTime() = default;
    /// Throws `ArgumentRange` outside 0 to `MaxTicks`.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.m_ticks, kind);
    }

    /// The host's clock (see `Clock`).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    std::int64_t ticks() const { return m_ticks; }
    DateTimeKind kind() const { return m_kind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int millisecond() const {
        return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;
    /// The same day at 00:00, of the same kind.
    DateTime date() const;
    TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    /// The same day of a later month; a day past the month's end becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime Subtract(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    friend bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }
    int CompareTo(DateTime other) const {
        return m_ticks < other.m_ticks ? -1 : m_ticks > other.m_ticks;
    }
    static int Compare(DateTime a, DateTime b) { return a.CompareTo(b); }

    /// A UTC or unspecified date read as UTC, turned into local time; a local date as it is.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const TimeZone& zone) const;
    /// A local or unspecified date read as local time, turned into UTC; a UTC date as it is.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const TimeZone& zone) const;
    bool IsDaylightSavingTime() const;

    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    /// Whole seconds or milliseconds since 1970-01-01 UTC, rounded down; a local or
    /// unspecified date is read as local time.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    /// Ticks and kind in one 64-bit value; a local date is stored as UTC and read back as local.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);
    /// 100 ns intervals since 1601-01-01 UTC; throws `ArgumentRange` before that.
    std::int64_t ToFileTime() const;
    std::int64_t ToFileTimeUtc() const;
    static DateTime FromFileTime(std::int64_t fileTime);
    static DateTime FromFileTimeUtc(std::int64_t fileTime);
    /// Days since 1899-12-30 with the time as a fraction (negative days keep a positive fraction).
    double ToOADate() const;
    static DateTime FromOADate(double date);

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// A standard letter (d D f F g G m M o O r R s t T u U y Y) or a custom pattern of
    /// y M d h H m s f F t z K g letters, ':' and '/', quoted literals and '\' escapes.
    /// Throws `Format` on an unknown standard letter.
    std::string ToString(std::string_view format) const;
    std::string ToShortDateString() const { return ToString("d"); }
    std::string ToLongDateString() const { return ToString("D"); }
    std::string ToShortTimeString() const { return ToString("t"); }
    std::string ToLongTimeString() const { return ToString("T"); }
    /// The text of every standard format, in the order of the letters above.
    std::vector<std::string> GetDateTimeFormats() const;

    /// Reads text written exactly in `format` (the letters of `ToString`); throws `Format`.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    /// Reads the common forms: "yyyy-MM-dd", "yyyy/MM/dd" and "MM/dd/yyyy" (one-digit fields
    /// too), optionally followed by a time "H:mm[:ss[.fffffff]]" with "AM"/"PM", and "Z" or an
    /// offset (the result is then local time). Throws `Format`.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

private:
    // The year, month and day in one pass over the calendar.
    void Split(int& year, int& month, int& day) const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace Orrin
