/*
 * Turns calendar fields into a single tick count and back, and does arithmetic, zone conversion
 * and export on that count. Constructors go through `DateTicks` and `TimeTicks`, while the year,
 * month and day are worked out again by `Split` on each call. Results outside the range throw,
 * except that zone conversions clamp to it. The kind decides whether a conversion applies an
 * offset at all, and conversions given no zone depend on the one `Clock` holds at that moment.
 */
#include "base/time/DateTime.h"

#include "base/Error.h"
#include "base/time/Clock.h"
#include "base/time/TimeZone.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
constexpr std::int64_t FileTimeOffset = 504911232000000000;  // ticks to 1601-01-01
constexpr std::int64_t OADateOffset = 599264352000000000;    // ticks to 1899-12-30
// Row 1 is for leap years. Entry m - 1 holds the days before month m; the thirteenth entry, the
// year's length, lets December be handled like the other months.
constexpr int CumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// The negated test also rejects NaN. It must come before the cast, since converting an
// out-of-range floating value to an integer is undefined.
std::int64_t CheckedTicks(long double ticks) {
    if (!(ticks >= 0 && ticks <= static_cast<long double>(DateTime::MaxTicks))) {
        ThrowArgumentRange("value", "the date would fall outside 0001-01-01 to 9999-12-31");
    }
    return static_cast<std::int64_t>(ticks);
}

std::int64_t DateTicks(int year, int month, int day) {
    if (year < 1 || year > 9999) {
        ThrowArgumentRange("year", fmt::format("{} is outside 1 to 9999", year));
    }
    if (month < 1 || month > 12) {
        ThrowArgumentRange("month", fmt::format("{} is outside 1 to 12", month));
    }
    int days = DateTime::DaysInMonth(year, month);
    if (day < 1 || day > days) {
        ThrowArgumentRange("day", fmt::format("{} is outside 1 to {}", day, days));
    }
    // Counts whole days before the date, with one leap day per 4 years, less the centuries, plus
    // every 400th year. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162 days, which is
    // `UnixEpochTicks` once multiplied by `TicksPerDay`.
    std::int64_t y = year - 1;
    std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 +
                     CumulativeDays[DateTime::IsLeapYear(year)][month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        ThrowArgumentRange(
            "hour", fmt::format("{:02}:{:02}:{:02} is not a time of day", hour, minute, second));
    }
    if (millisecond < 0 || millisecond > 999) {
        ThrowArgumentRange("millisecond", fmt::format("{} is outside 0 to 999", millisecond));
    }
    return ((hour * 60LL + minute) * 60 + second) * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        ThrowArgumentRange("ticks", fmt::format("{} is outside 0 to {}", ticks, MaxTicks));
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(DateTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)),
      m_kind(kind) {}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        ThrowArgumentRange("year", fmt::format("{} is outside 1 to 9999", year));
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        ThrowArgumentRange("month", fmt::format("{} is outside 1 to 12", month));
    }
    bool leap = IsLeapYear(year);
    return CumulativeDays[leap][month] - CumulativeDays[leap][month - 1];
}

DateTime DateTime::Now() {
    return Clock::Now();
}
DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Today() {
    return Clock::Now().date();
}

void DateTime::Split(int& year, int& month, int& day) const {
    // Peels off 400-, 100-, 4- and 1-year blocks. The 100- and 1-year quotients can reach 4,
    // because the longer cycle ends with an extra leap day. Day 146096 shows both: y100 is capped
    // to 3, leaving 36524; y4 is 24, leaving 1460; y1 is capped to 3, leaving 365. That gives year
    // 400, and day 365 of a leap year is December 31.
    std::int64_t n = m_ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) {
        y100 = 3;  // the last day of a 400-year cycle
    }
    n -= y100 * DaysPer100Years;
    std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) {
        y1 = 3;  // the last day of a leap cycle
    }
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = CumulativeDays[IsLeapYear(year)];
    month = 1;
    // Ends by month 12 at the latest, since n is below the year's length in the last entry.
    while (n >= days[month]) {
        ++month;
    }
    day = static_cast<int>(n - days[month - 1] + 1);
}

int DateTime::year() const {
    int y = 0, m = 0, d = 0;
    Split(y, m, d);
    return y;
}

int DateTime::month() const {
    int y = 0, m = 0, d = 0;
    Split(y, m, d);
    return m;
}

int DateTime::day() const {
    int y = 0, m = 0, d = 0;
    Split(y, m, d);
    return d;
}

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::dayOfYear() const {
    int y = 0, m = 0, d = 0;
    Split(y, m, d);
    return CumulativeDays[IsLeapYear(y)][m - 1] + d;
}

DateTime DateTime::date() const {
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.ticks());
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both limits are computed from `m_ticks`, which is within range, so neither can overflow;
    // adding first and checking afterwards could.
    if (ticks > MaxTicks - m_ticks || ticks < -m_ticks) {
        ThrowArgumentRange("value", "the date would fall outside 0001-01-01 to 9999-12-31");
    }
    return DateTime(m_ticks + ticks, m_kind);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // This value has no positive counterpart, so negating it would overflow.
    if (span.ticks() == INT64_MIN) {
        ThrowArgumentRange("value", "the date would fall outside 0001-01-01 to 9999-12-31");
    }
    return AddTicks(-span.ticks());
}

namespace {
// Rounds to the nearest tick, so 1.5 milliseconds adds 15000. Infinity passes the NaN test but is
// refused by `CheckedTicks`.
DateTime AddScaled(const DateTime& date, double value, std::int64_t scale) {
    if (std::isnan(value)) {
        ThrowArgument("value", "not a number");
    }
    long double ticks = static_cast<long double>(date.ticks()) +
                        std::round(static_cast<long double>(value) * scale);
    return DateTime(CheckedTicks(ticks), date.kind());
}
}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddScaled(*this, milliseconds, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(*this, seconds, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(*this, minutes, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddScaled(*this, hours, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddScaled(*this, days, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        ThrowArgumentRange("months", "outside -120000 to 120000");
    }
    int y = 0, m = 0, d = 0;
    Split(y, m, d);
    // Months are counted from zero so that division splits them cleanly. 2024-01-31 plus one month
    // gives 24289: year 2024, remainder 1, so February, and the day drops from 31 to 29. The year
    // must be checked before `month` is used, as a negative index leaves a negative remainder.
    int index = y * 12 + (m - 1) + months;
    int year = index / 12;
    int month = index % 12 + 1;
    if (year < 1 || year > 9999) {
        ThrowArgumentRange("months", "the date would fall outside 0001-01-01 to 9999-12-31");
    }
    int day = std::min(d, DaysInMonth(year, month));
    return DateTime(DateTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        ThrowArgumentRange("years", "outside -10000 to 10000");
    }
    // The limit above keeps the product within what `AddMonths` accepts. February 29 becomes
    // February 28 when the target year has no leap day.
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    return ToLocalTime(Clock::Zone());
}
DateTime DateTime::ToUniversalTime() const {
    return ToUniversalTime(Clock::Zone());
}

// `OffsetAt` is given UTC ticks, whereas `OffsetForLocal` in the opposite conversion is given
// wall-clock ticks; the two must not be swapped.
DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    // The result is clamped to the range, as a date near either end may cross it.
    std::int64_t ticks = m_ticks + zone.OffsetAt(m_ticks).ticks();
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    std::int64_t ticks = m_ticks - zone.OffsetForLocal(m_ticks).ticks();
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), DateTimeKind::Utc);
}

bool DateTime::IsDaylightSavingTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return false;
    }
    // An unspecified date is taken as local here, because `ToUniversalTime` reads it so.
    return Clock::Zone().IsDaylightSavingTime(ToUniversalTime().m_ticks);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t low = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t high = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow.
    if (seconds < low || seconds > high) {
        ThrowArgumentRange("seconds", fmt::format("{} is outside {} to {}", seconds, low, high));
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t low = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t high = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < low || milliseconds > high) {
        ThrowArgumentRange("milliseconds",
                           fmt::format("{} is outside {} to {}", milliseconds, low, high));
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                    DateTimeKind::Utc);
}

namespace {
// Plain division rounds toward zero, which would put the last moment before 1970 in second 0. One
// tick before the epoch gives quotient 0 and remainder -1, so the result is -1.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

std::int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDivide(ToUniversalTime().m_ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDivide(ToUniversalTime().m_ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

namespace {
// `MaxTicks` is below 2^62, which leaves the top two bits free for the kind; neither bit set means
// unspecified.
constexpr std::uint64_t KindUtcBit = 0x4000000000000000ULL;
constexpr std::uint64_t KindLocalBit = 0x8000000000000000ULL;
constexpr std::uint64_t TicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr std::int64_t TicksCeiling = 0x4000000000000000LL;
}  // namespace

std::int64_t DateTime::ToBinary() const {
    switch (m_kind) {
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(m_ticks | KindUtcBit);
        case DateTimeKind::Local: {
            // Stored as UTC so that it reads back right in another zone.
            std::int64_t ticks = m_ticks - Clock::Zone().OffsetForLocal(m_ticks).ticks();
            // Early on 0001-01-01 in a zone ahead of UTC the difference is negative.
            // `ToUniversalTime` would clamp it to 0 and lose those hours; adding 2^62 instead
            // keeps it within the tick bits, and `FromBinary` undoes it.
            if (ticks < 0) {
                ticks += TicksCeiling;
            }
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | KindLocalBit);
        }
        default:
            return m_ticks;
    }
}

DateTime DateTime::FromBinary(std::int64_t data) {
    auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (bits & KindLocalBit) {
        // Values within a day of 2^62 are far above `MaxTicks`, so they can only be wrapped
        // negatives. Midnight of 0001-01-01 at +2 hours is stored as 2^62 - 72000000000, and comes
        // back as -72000000000 before the offset returns it to 0.
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) {
            ticks -= TicksCeiling;
        }
        std::int64_t local = ticks + Clock::Zone().OffsetAt(ticks).ticks();
        return DateTime(std::clamp<std::int64_t>(local, 0, MaxTicks), DateTimeKind::Local);
    }
    // Ticks above `MaxTicks` make the constructor throw.
    return DateTime(ticks, bits & KindUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ToFileTimeUtc();
}

std::int64_t DateTime::ToFileTimeUtc() const {
    // An unspecified date is taken as UTC here, but `ToFileTime` converts it from local time
    // first, so the two can differ for the same date.
    std::int64_t ticks = (m_kind == DateTimeKind::Local ? ToUniversalTime() : *this).m_ticks;
    if (ticks < FileTimeOffset) {
        ThrowArgumentRange("fileTime", "dates before 1601-01-01 have no file time");
    }
    return ticks - FileTimeOffset;
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeOffset) {
        ThrowArgumentRange("fileTime", fmt::format("{} is not a file time", fileTime));
    }
    return DateTime(fileTime + FileTimeOffset, DateTimeKind::Utc);
}

double DateTime::ToOADate() const {
    std::int64_t value = m_ticks;
    if (value == 0) {
        return 0;  // an unset date reads as the start of the scale
    }
    constexpr std::int64_t TicksPerMs = TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t MsPerDay = TimeSpan::TicksPerDay / TicksPerMs;
    if (value < TimeSpan::TicksPerDay) {
        value += OADateOffset;  // a time alone counts from 1899-12-30
    }
    constexpr std::int64_t MinOATicks = 31241376000000000;  // 0100-01-01
    if (value < MinOATicks) {
        ThrowArgumentRange("date", "dates before 0100-01-01 have no OLE automation value");
    }
    std::int64_t millis = (value - OADateOffset) / TicksPerMs;
    // Before the base day, the whole part counts days backward while the fraction still counts
    // forward from midnight. 1899-12-29 06:00 is -64800000 ms; the fraction is the same, so twice
    // 21600000 is taken off, giving -108000000, or -1.25.
    if (millis < 0) {
        std::int64_t fraction = millis % MsPerDay;
        if (fraction != 0) {
            millis -= (MsPerDay + fraction) * 2;
        }
    }
    return static_cast<double>(millis) / MsPerDay;
}

DateTime DateTime::FromOADate(double date) {
    // Written so that NaN fails as well.
    if (!(date > -657435.0 && date < 2958466.0)) {
        ThrowArgumentRange("d", "not an OLE automation date");
    }
    constexpr double MsPerDay = 86400000.0;
    // The cast drops the fraction, so half a millisecond away from zero makes it round to nearest.
    auto millis = static_cast<std::int64_t>(date * MsPerDay + (date >= 0 ? 0.5 : -0.5));
    // Undoes the step in `ToOADate`: -1.25 is -108000000 ms with remainder -21600000, and removing
    // twice that gives -64800000, 06:00 on 1899-12-29. Values between -1 and 0 land on the base
    // day, so -0.25 and 0.25 read the same.
    if (millis < 0) {
        millis -= (millis % static_cast<std::int64_t>(MsPerDay)) * 2;
    }
    constexpr std::int64_t DoubleDateOffsetMs = OADateOffset / TimeSpan::TicksPerMillisecond;
    millis += DoubleDateOffsetMs;
    return DateTime(CheckedTicks(static_cast<long double>(millis) * TimeSpan::TicksPerMillisecond));
}

}  // namespace Orrin
