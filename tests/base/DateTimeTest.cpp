/*
 * Tests DateTime from calendar fields and arithmetic to Unix time, zones, and writing and reading
 * text. A DateTime is a tick count with a kind label, and equality ignores the label, so kind() is
 * checked separately where it matters. Conversions either take a TimeZone as an argument or use
 * the zone set on Clock. Host supplies that zone and a stopped clock, so a test builds one before
 * it reads the current time, writes local offsets or parses zoned text.
 */
#include "base/Error.h"
#include "base/Services.h"
#include "base/text/CompositeFormat.h"
#include "base/time/Clock.h"
#include "base/time/DateTime.h"
#include "base/time/TimeBox.h"
#include "base/time/TimeZone.h"

#include "support/ThrownKind.h"

#include <gtest/gtest.h>

using namespace Orrin;
using Orrin::Testing::ThrownKind;

namespace {

// A zone at +1 that moves to +2 at 2024-03-31 01:00 UTC and back at 2024-10-27 01:00 UTC.
struct SummerZone : TimeZone {
    // The start is included and the end is not, so at 2024-10-27 01:00 UTC the offset is already
    // +1 again. The argument is a UTC tick count, so no ambiguous local time has to be resolved
    // here.
    TimeSpan OffsetAt(std::int64_t utc) const override {
        bool summer = utc >= DateTime(2024, 3, 31, 1, 0, 0).ticks() &&
                      utc < DateTime(2024, 10, 27, 1, 0, 0).ticks();
        return TimeSpan(summer ? 2 : 1, 0, 0);
    }
    bool IsDaylightSavingTime(std::int64_t utc) const override {
        return OffsetAt(utc) == TimeSpan(2, 0, 0);
    }
    std::string Name() const override { return "summer"; }
};

// A host with its clock stopped at `utc` in `zone`.
struct Host {
    // Declared before scope, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the scope ends while the services still exist.
    Services services;
    Services::Scope scope{services};
    Host(DateTime utc, std::shared_ptr<const TimeZone> zone) {
        Clock::SetSource([ticks = utc.ticks()] { return ticks; });
        Clock::SetZone(std::move(zone));
    }
};

}  // namespace

TEST(DateTimeTest, CalendarFieldsOverLeapYears) {
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), DateTime::UnixEpochTicks);
    // A millisecond holds 10,000 ticks, so 9999 more after .999 reaches the last tick of the year
    // 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).ticks(), DateTime::MaxTicks);
    struct Case {
        int year, month, day;
        DayOfWeek weekday;
        // March 1 is day 31 + 29 + 1 = 61 in 2024 but 60 in 2023 and in 2100, as a century is a
        // leap year only when 400 divides it. 1600 therefore ends on day 366.
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},         {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 1, 1, DayOfWeek::Saturday, 1},    {2000, 2, 29, DayOfWeek::Tuesday, 60},
        {2024, 3, 1, DayOfWeek::Friday, 61},     {2023, 3, 1, DayOfWeek::Wednesday, 60},
        {2024, 12, 31, DayOfWeek::Tuesday, 366}, {2023, 12, 31, DayOfWeek::Sunday, 365},
        {2026, 12, 29, DayOfWeek::Tuesday, 363}, {9999, 12, 31, DayOfWeek::Friday, 365},
        {2100, 3, 1, DayOfWeek::Monday, 60},     {1600, 12, 31, DayOfWeek::Sunday, 366},
    };
    for (const Case& c : cases) {
        DateTime date(c.year, c.month, c.day, 13, 5, 9, 250);
        EXPECT_EQ(date.year(), c.year);
        EXPECT_EQ(date.month(), c.month);
        EXPECT_EQ(date.day(), c.day) << c.year << "-" << c.month;
        EXPECT_EQ(date.dayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.dayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.hour(), 13);
        EXPECT_EQ(date.minute(), 5);
        EXPECT_EQ(date.second(), 9);
        EXPECT_EQ(date.millisecond(), 250);
        EXPECT_EQ(date.date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(date.timeOfDay(), TimeSpan(0, 13, 5, 9, 250));
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    for (auto bad : {std::array{2023, 2, 29}, std::array{1900, 2, 29}, std::array{2024, 13, 1},
                     std::array{0, 1, 1}, std::array{10000, 1, 1}, std::array{2024, 4, 31}}) {
        EXPECT_EQ(ThrownKind([&] { DateTime(bad[0], bad[1], bad[2]); }), ErrorKind::ArgumentRange)
            << bad[0] << "-" << bad[1] << "-" << bad[2];
    }
    EXPECT_EQ(ThrownKind([] { DateTime(2024, 1, 1, 24, 0, 0); }), ErrorKind::ArgumentRange);
}

TEST(DateTimeTest, ArithmeticAcrossMonthEndsAndLeapDays) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    // A day that the target month lacks is cut to its last day, so January 31 lands on February 29
    // or 28 and does not spill into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // November plus 14 is month 25 counted from January 2024, which is January 2026.
    EXPECT_EQ(DateTime(2024, 11, 15, 6, 0, 0).AddMonths(14), DateTime(2026, 1, 15, 6, 0, 0));
    EXPECT_EQ(DateTime(2025, 1, 1) - DateTime(2024, 1, 1), TimeSpan::FromDays(366));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(-0.5), DateTime(2023, 12, 31, 23, 30, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5).millisecond(), 500);
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(1, 0, 0), DateTime(2024, 1, 1, 1, 0, 0));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    // Comparison looks at the ticks only, as the kind is a label.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddDays(1).kind(), DateTimeKind::Utc);

    EXPECT_EQ(ThrownKind([] { DateTime::MaxValue().AddTicks(1); }), ErrorKind::ArgumentRange);
    EXPECT_EQ(ThrownKind([] { DateTime::MinValue().AddDays(-1); }), ErrorKind::ArgumentRange);
    EXPECT_EQ(ThrownKind([] { DateTime(9999, 12, 1).AddMonths(1); }), ErrorKind::ArgumentRange);
    // 1e300 days is far past what a 64-bit tick count can hold, so it has to be refused before it
    // is turned into an integer.
    EXPECT_EQ(ThrownKind([] { DateTime(2024, 1, 1).AddDays(1e300); }), ErrorKind::ArgumentRange);
}

TEST(DateTimeTest, UnixTimeAndZonesComeFromTheHost) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000),
              DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).ToUnixTimeMilliseconds(),
              -1);
    // One tick before the epoch gives -1: the division rounds down, where plain integer division
    // would give 0 and merge the seconds on both sides of the epoch.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    // Second -62135596800 is the start of year 1, so this is one second too early.
    EXPECT_EQ(ThrownKind([] { DateTime::FromUnixTimeSeconds(-62135596801); }),
              ErrorKind::ArgumentRange);

    auto india = TimeZone::Fixed(TimeSpan(5, 30, 0));
    DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime(*india);
    EXPECT_EQ(local, DateTime(2024, 1, 1, 5, 30, 0));
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(*india), utc);
    EXPECT_EQ(local.ToLocalTime(*india), local);  // already local
    // Without a kind the time is taken as local, so 00:00 less 5:30 falls on the evening before.
    EXPECT_EQ(DateTime(2024, 1, 1).ToUniversalTime(*india), DateTime(2023, 12, 31, 18, 30, 0));

    SummerZone summer;
    // 02:30 on the spring day never happens; it reads with the winter offset.
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0).ToUniversalTime(summer),
              DateTime(2024, 3, 31, 1, 30, 0));
    // 02:30 on the autumn day happens twice; the later one is meant.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0).ToUniversalTime(summer),
              DateTime(2024, 10, 27, 1, 30, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToUniversalTime(summer),
              DateTime(2024, 7, 1, 10, 0, 0));

    auto device = TimeZone::Device();
    TimeSpan offset = device->OffsetAt(DateTime(2024, 7, 1).ticks());
    EXPECT_LE(offset.Duration(), TimeSpan(14, 0, 0));
    EXPECT_FALSE(device->Name().empty());

    // From here on the host's zone applies: 23:00 UTC at +2 is 01:00 on July 2, so Today is a day
    // ahead of the UTC date.
    Host host(DateTime(2024, 7, 1, 23, 0, 0, DateTimeKind::Utc), std::make_shared<SummerZone>());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 7, 1, 23, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 2, 1, 0, 0));
    EXPECT_EQ(DateTime::Now().kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 7, 2));
    EXPECT_TRUE(DateTime::Now().IsDaylightSavingTime());
    EXPECT_EQ(DateTime(2024, 7, 2, 1, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(),
              DateTime(2024, 7, 1, 23, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds());
    DateTime now = DateTime::Now();
    EXPECT_EQ(DateTime::FromBinary(now.ToBinary()), now);
    // The kind needs its own check because the line above would pass with any kind.
    EXPECT_EQ(DateTime::FromBinary(now.ToBinary()).kind(), DateTimeKind::Local);
    DateTime stamp(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromFileTimeUtc(stamp.ToFileTimeUtc()), stamp);
    // Day 0 is 1899-12-30, so noon on 1900-01-01 is 2.5.
    EXPECT_DOUBLE_EQ(DateTime(1900, 1, 1, 12, 0, 0).ToOADate(), 2.5);
    EXPECT_EQ(DateTime::FromOADate(2.5), DateTime(1900, 1, 1, 12, 0, 0));
    // For negative values the fraction still counts forward from midnight: -1.25 is day -1,
    // 1899-12-29, plus a quarter day, 06:00, and not 18:00 on the 28th.
    EXPECT_EQ(DateTime::FromOADate(-1.25), DateTime(1899, 12, 29, 6, 0, 0));
}

TEST(DateTimeTest, WritesPatterns) {
    DateTime date(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        // A single letter is a standard format and anything longer a custom pattern, so "d" writes
        // a whole date while "%d" writes just the day. Quotes and a backslash make letters
        // literal. F digits drop trailing zeros where f digits keep them, so 45 ms is "045" even
        // under FFFFFFF.
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yyyy-M-dd H:mm", "2024-3-05 14:07"},
        {"yyyy/M/d", "2024/3/5"},
        {"HH:mm", "14:07"},
        {"MM-dd", "03-05"},
        {"ddd", "Tue"},
        {"dddd, MMMM d", "Tuesday, March 5"},
        {"MMM yy", "Mar 24"},
        {"tt h:mm", "PM 2:07"},
        {"t", "14:07"},
        {"fff", "045"},
        {"ss.FFFFFFF", "09.045"},
        {"'Day' d", "Day 5"},
        {"\\d d", "d 5"},
        {"%d", "5"},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"s", "2024-03-05T14:07:09"},
        {"o", "2024-03-05T14:07:09.0450000"},
        {"u", "2024-03-05 14:07:09Z"},
        {"r", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"T", "14:07:09"},
        {"y", "2024 March"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(date.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(date.ToString(), "03/05/2024 14:07:09");
    // y is the year within its century without padding, 5 for 2005, and hour 0 is 12 on the
    // 12-hour clock.
    EXPECT_EQ(DateTime(2005, 1, 2, 0, 30, 0).ToString("y/h tt"), "5/12 AM");
    // With no fraction left to write, FFF takes the point before it away too.
    EXPECT_EQ(DateTime(2024, 1, 1, 8, 0, 0).ToString("HH:mm:ss.FFF"), "08:00:00");
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).ToString("o"),
              "2024-01-01T00:00:00.0000000Z");
    EXPECT_EQ(date.GetDateTimeFormats().size(), 19u);
    EXPECT_EQ(ThrownKind([&] { date.ToString("Q"); }), ErrorKind::Format);
    EXPECT_EQ(ThrownKind([&] { date.ToString("ffffffff"); }), ErrorKind::Format);

    Host host(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeZone::Fixed(TimeSpan(5, 30, 0)));
    DateTime local(2024, 3, 5, 14, 7, 9, DateTimeKind::Local);
    EXPECT_EQ(local.ToString("zzz|zz|z|K"), "+05:30|+05|+5|+05:30");
    // A local time is moved to UTC first, 14:07 less 5:30, while the same format left the kindless
    // date above unshifted.
    EXPECT_EQ(local.ToString("u"), "2024-03-05 08:37:09Z");
    // Only the first colon ends the index, so the one in HH:mm belongs to the time pattern.
    EXPECT_EQ(FormatText("{0:yyyy-MM-dd} at {0:HH:mm}", BoxTime(local)), "2024-03-05 at 14:07");
}

TEST(DateTimeTest, ReadsPatternsBack) {
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss"),
              DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::ParseExact("2024/03/05", "yyyy/MM/dd"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::ParseExact("5 mar 2024 2:07 PM", "d MMM yyyy h:mm tt"),
              DateTime(2024, 3, 5, 14, 7, 0));
    EXPECT_EQ(DateTime::ParseExact("12:00 AM", "hh:mm tt").hour(), 0);
    EXPECT_EQ(DateTime::ParseExact("Tue 2024-03-05", "ddd yyyy-MM-dd"), DateTime(2024, 3, 5));
    DateTime precise = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
    // o writes all seven fraction digits, so not even a single tick is lost on the way back.
    EXPECT_EQ(DateTime::ParseExact(precise.ToString("o"), "o"), precise);
    EXPECT_EQ(DateTime::ParseExact("14:07:09.5", "HH:mm:ss.FFF").millisecond(), 500);

    struct Bad {
        const char* text;
        const char* format;
    };
    // 13 fails under hh, which stops at 12, and text left over after the pattern, even one space,
    // is refused.
    const Bad bad[] = {
        {"2024-3-05 14:07:09", "yyyy-MM-dd HH:mm:ss"},  // MM takes two digits
        {"2023-02-29", "yyyy-MM-dd"},
        {"2024-03-05 ", "yyyy-MM-dd"},
        {"Mon 2024-03-05", "ddd yyyy-MM-dd"},  // that day was a Tuesday
        {"2024-03-05", "yyyy/MM/dd"},
        {"", "yyyy"},
        {"13:00 PM", "hh:mm tt"},
    };
    for (const Bad& b : bad) {
        // A marker date that must survive: TryParseExact leaves its output alone when it returns
        // false.
        DateTime result(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(b.text, b.format, result)) << b.text;
        EXPECT_EQ(result, DateTime(2000, 1, 1));
        EXPECT_EQ(ThrownKind([&] { DateTime::ParseExact(b.text, b.format); }), ErrorKind::Format);
    }

    struct Common {
        const char* text;
        DateTime date;
    };
    // Parse is looser than ParseExact: it takes several layouts, skips spaces at the ends and
    // reads a slashed date that ends in the year as month/day/year.
    const Common common[] = {
        {"2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024/3/5", DateTime(2024, 3, 5)},
        {" 2024.03.05 ", DateTime(2024, 3, 5)},
        {"03/05/2024 2:07 PM", DateTime(2024, 3, 5, 14, 7, 0)},
        {"2024-03-05T14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
    };
    for (const Common& c : common) {
        EXPECT_EQ(DateTime::Parse(c.text), c.date) << c.text;
    }
    for (const char* text :
         {"nonsense", "2024-13-01", "2024-02-30", "2024-03-05 25:00", "2024-03"}) {
        EXPECT_EQ(ThrownKind([&] { DateTime::Parse(text); }), ErrorKind::Format) << text;
    }
    Host host(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeZone::Fixed(TimeSpan(8, 0, 0)));
    DateTime zoned = DateTime::Parse("2024-03-05T14:07:09Z");
    // A Z or an offset fixes the instant, which is then given in the host's zone at +8: 14:07 +
    // 8:00 = 22:07.
    EXPECT_EQ(zoned, DateTime(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(zoned.kind(), DateTimeKind::Local);
    // 14:07 at +09:00 is 05:07 UTC, hence 13:07 at +8.
    EXPECT_EQ(DateTime::Parse("2024-03-05 14:07:09 +09:00"), DateTime(2024, 3, 5, 13, 7, 9));
}
