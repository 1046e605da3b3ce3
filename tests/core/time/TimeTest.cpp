/*
 * Drives TimeHelper and TimeUtil from a device clock that moves only when a test moves it. Clock
 * reads the fixture's m_device and a zone the test picks; server time is then built on top, by
 * Sync for TimeHelper and by SetServiceTime for TimeUtil. The expected values are mostly written
 * in UTC, so that a result leaning on the local zone by mistake shows up. Errors are checked by
 * kind through ThrownKind.
 */
#include "base/Error.h"
#include "base/Services.h"
#include "base/time/Clock.h"
#include "base/time/TimeZone.h"
#include "core/time/TimeHelper.h"
#include "core/time/TimeUtil.h"

#include "support/ThrownKind.h"

#include <gtest/gtest.h>

#include <map>

using namespace Dorva;
using Orrin::DateTime;
using Orrin::DateTimeKind;
using Orrin::TimeSpan;
using Orrin::TimeZone;
using Orrin::Testing::ThrownKind;

namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// Narrows to 32 bits without a check, so it only suits moments up to 2038-01-19; the dates passed
// here are all in 2024.
std::int32_t Stamp(DateTime utc) {
    return static_cast<std::int32_t>(utc.ToUnixTimeSeconds());
}

// A running host whose device clock stands where the test puts it.
class TimeTest : public ::testing::Test {
protected:
    TimeTest() {
        // The lambda reads m_device at each call, so SetDevice and Advance take effect at once
        // without setting the source again.
        Orrin::Clock::SetSource([this] { return m_device.ticks(); });
        Orrin::Clock::SetZone(TimeZone::Utc());
    }

    void SetDevice(DateTime utc) { m_device = utc; }
    void Advance(TimeSpan span) { m_device = m_device + span; }
    void SetZone(TimeSpan offset) { Orrin::Clock::SetZone(TimeZone::Fixed(offset)); }

    // Declared before m_scope, which refers to it, so that it is built first and destroyed last.
    Orrin::Services m_services;
    Orrin::Services::Scope m_scope{m_services};
    DateTime m_device = Utc(2024, 3, 5, 10);
};

// The zones reach from -12 to +14 hours, where the local date is often not the UTC date. The
// half-hour zone matters for hours: at +5:30, 19:00 and 19:59:59 UTC are 00:30 and 01:29:59 local,
// two local hours but one UTC hour.
const TimeSpan Zones[] = {TimeSpan(),         TimeSpan(8, 0, 0),   TimeSpan(-7, 0, 0),
                          TimeSpan(5, 30, 0), TimeSpan(-12, 0, 0), TimeSpan(14, 0, 0)};

}  // namespace

TEST_F(TimeTest, ServerClockFollowsTheDeviceUntilSyncedAndThenRunsFromTheSync) {
    SetDevice(Utc(2024, 7, 7, 12, 0, 0));  // a Sunday
    EXPECT_FALSE(TimeHelper::synced());
    EXPECT_EQ(TimeHelper::now(), Utc(2024, 7, 7, 12));
    EXPECT_EQ(TimeHelper::now().kind(), DateTimeKind::Utc);
    // Sunday counts as 7, not 0.
    EXPECT_EQ(TimeHelper::dayOfWeek(), 7);

    TimeHelper::Sync(1700000000);  // 2023-11-14 22:13:20 UTC, a Tuesday
    EXPECT_EQ(TimeHelper::timestamp(), 1700000000);
    // Five and a quarter seconds on the device carry the synced 22:13:20 to 22:13:25.250; the
    // whole-second timestamp drops the fraction, while the totals keep it.
    Advance(TimeSpan(0, 0, 0, 5, 250));
    EXPECT_EQ(TimeHelper::timestamp(), 1700000005);
    EXPECT_DOUBLE_EQ(TimeHelper::totalSeconds(), 1700000005.25);
    EXPECT_DOUBLE_EQ(TimeHelper::totalMilliseconds(), 1700000005250.0);
    EXPECT_DOUBLE_EQ(TimeHelper::totalHours(), 1700000005.25 / 3600);
    EXPECT_EQ(TimeHelper::hours(), 22);
    EXPECT_EQ(TimeHelper::minutes(), 13);
    EXPECT_EQ(TimeHelper::seconds(), 25);
    EXPECT_EQ(TimeHelper::milliseconds(), 250);
    EXPECT_EQ(TimeHelper::dayOfWeek(), 2);

    TimeHelper::Sync(1700000000.75);  // a new sync replaces both points
    EXPECT_EQ(TimeHelper::milliseconds(), 750);
    EXPECT_EQ(TimeHelper::localTimeAtSync(), m_device);

    // As seconds, 1e12 is more than 31,000 years, and Sync throws before it stores anything.
    EXPECT_EQ(ThrownKind([] { TimeHelper::Sync(1e12); }), Orrin::ErrorKind::ArgumentRange);
    EXPECT_EQ(TimeHelper::milliseconds(), 750);  // a refused sync changes nothing
    TimeHelper::Sync(1.5e10);                    // the year 2445
    // Sync takes this value, but 1.5e10 is above 2147483647, so the error comes only when the
    // 32-bit timestamp is read.
    EXPECT_EQ(ThrownKind([] { TimeHelper::timestamp(); }), Orrin::ErrorKind::Overflow);
}

TEST_F(TimeTest, GameDaysStartAt1900UtcInEveryZone) {
    for (TimeSpan zone : Zones) {
        SetZone(zone);
        auto local = [](DateTime utc) { return utc.ToLocalTime(); };
        SCOPED_TRACE(zone.ToString());
        // The two moments are one second apart on either side of the boundary, and the next check
        // spans nearly a whole game day over midnight UTC. Both go in as local times, so the zone
        // has to be taken out again before the days are compared.
        EXPECT_FALSE(
            TimeUtil::IsSameDay(local(Utc(2024, 3, 5, 18, 59, 59)), local(Utc(2024, 3, 5, 19))));
        EXPECT_TRUE(
            TimeUtil::IsSameDay(local(Utc(2024, 3, 5, 19)), local(Utc(2024, 3, 6, 18, 59))));
        EXPECT_FALSE(
            TimeUtil::IsSameDay(Stamp(Utc(2024, 3, 5, 18, 59, 59)), Stamp(Utc(2024, 3, 5, 19))));
        EXPECT_TRUE(
            TimeUtil::IsSameDay(Stamp(Utc(2024, 3, 5, 19)), Stamp(Utc(2024, 3, 6, 18, 59))));
        // A date without a kind is the device's local time.
        EXPECT_TRUE(TimeUtil::IsSameDay(
            DateTime::SpecifyKind(local(Utc(2024, 3, 5, 19)), DateTimeKind::Unspecified),
            Utc(2024, 3, 6, 18, 59)));
        EXPECT_TRUE(
            TimeUtil::IsSameHour(Stamp(Utc(2024, 3, 5, 19)), Stamp(Utc(2024, 3, 5, 19, 59, 59))));
        EXPECT_FALSE(
            TimeUtil::IsSameHour(Stamp(Utc(2024, 3, 5, 19, 59, 59)), Stamp(Utc(2024, 3, 5, 20))));
        // The same hour of the clock on the next day is another hour: the date counts as well.
        EXPECT_FALSE(TimeUtil::IsSameHour(Stamp(Utc(2024, 3, 5, 19)), Stamp(Utc(2024, 3, 6, 19))));

        SetDevice(Utc(2024, 3, 5, 20));
        // With one argument the comparison is with the current time. At 20:00 UTC on the 5th the
        // game day runs from 19:00 that day to 19:00 on the 6th, so 18:00 on the 6th is inside and
        // 18:00 on the 5th is not.
        EXPECT_TRUE(TimeUtil::IsSameDay(Stamp(Utc(2024, 3, 6, 18))));
        EXPECT_FALSE(TimeUtil::IsSameDay(Stamp(Utc(2024, 3, 5, 18))));
        EXPECT_TRUE(TimeUtil::IsSameHour(local(Utc(2024, 3, 5, 20, 30))));
        // The next game day starts at the first 19:00 UTC after now.
        EXPECT_EQ(TimeUtil::GetNextDay(), local(Utc(2024, 3, 6, 19)));
        EXPECT_EQ(TimeUtil::GetNextDay().kind(), DateTimeKind::Local);
        SetDevice(Utc(2024, 3, 5, 19));
        // Exactly on the boundary the new day has already begun, so the next one is 24 hours away;
        // one second earlier, below, it is one second away.
        EXPECT_EQ(TimeUtil::GetNextDayInt(), Stamp(Utc(2024, 3, 6, 19)));
        SetDevice(Utc(2024, 3, 5, 18, 59, 59));
        EXPECT_EQ(TimeUtil::GetNextDayInt(), Stamp(Utc(2024, 3, 5, 19)));
    }
}

TEST_F(TimeTest, SameWeekComparesMondayBasedGameWeeks) {
    SetZone(TimeSpan(8, 0, 0));
    // 2024-03-04 is a Monday; each day at noon UTC is well inside its game day.
    for (int day = 0; day < 7; ++day) {
        DateTime now = Utc(2024, 3, 4 + day, 12);
        SetDevice(now);
        SCOPED_TRACE(now.ToString("ddd"));
        EXPECT_TRUE(TimeUtil::IsSameWeek(Stamp(now)));
        EXPECT_FALSE(TimeUtil::IsSameWeek(Stamp(now.AddDays(-14))));
        // The weekday is the same as now's, so comparing weekdays alone would not be enough.
        EXPECT_FALSE(TimeUtil::IsSameWeek(Stamp(now.AddDays(-7))));
        // On Monday (day 0) the day before belongs to the last week, and on Sunday (day 6) the day
        // after belongs to the next; on the other days both neighbours share the week.
        EXPECT_EQ(TimeUtil::IsSameWeek(Stamp(now.AddDays(-1))), day != 0);
        EXPECT_EQ(TimeUtil::IsSameWeek(Stamp(now.AddDays(1))), day != 6);
    }
    // The game's Monday begins at 19:00 UTC on the calendar Sunday.
    SetDevice(Utc(2024, 3, 10, 19));
    EXPECT_FALSE(TimeUtil::IsSameWeek(Stamp(Utc(2024, 3, 10, 18, 59, 59))));
    // The last second of the week that began on the 10th at 19:00 UTC, though by the calendar it
    // is already the following Sunday.
    EXPECT_TRUE(TimeUtil::IsSameWeek(Stamp(Utc(2024, 3, 17, 18, 59, 59))));
}

TEST_F(TimeTest, ServiceTimeSetsTheOffsetAndTheCrossDayChecks) {
    SetZone(TimeSpan(8, 0, 0));
    SetDevice(Utc(2024, 3, 5, 10));
    std::int32_t server = Stamp(Utc(2024, 3, 5, 11));  // an hour ahead of the device
    TimeUtil::SetServiceTime(server);
    EXPECT_EQ(TimeUtil::startupTime(), server);
    // The offset is server minus device, 11:00 less 10:00, and it is added to the device's time
    // from here on.
    EXPECT_EQ(TimeUtil::timeOffest(), TimeSpan(1, 0, 0));
    // Device 10:00 UTC plus one hour of offset plus eight hours of zone gives 19:00 local. The
    // kind is checked apart, since this comparison also accepts a value built without one.
    EXPECT_EQ(TimeUtil::GetNow(), DateTime(2024, 3, 5, 19, 0, 0));
    EXPECT_EQ(TimeUtil::GetNow().kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeUtil::GetNowInt(), server);
    Advance(TimeSpan(0, 0, 30));
    EXPECT_EQ(TimeUtil::GetDuration(), 30);
    // Both checks give true while the server is still in the game day or week of the time set by
    // SetServiceTime, and turn false once that has ended.
    EXPECT_TRUE(TimeUtil::CheckCrossDay());
    EXPECT_TRUE(TimeUtil::CheckCrossWeek());
    // The next day is counted from the server's 11:00:30 UTC, so it starts on the same date.
    EXPECT_EQ(TimeUtil::GetNextDay(), Utc(2024, 3, 5, 19).ToLocalTime());
    Advance(TimeSpan(7, 59, 30));  // the server reaches 19:00 UTC
    EXPECT_FALSE(TimeUtil::CheckCrossDay());
    // The new game day is a Wednesday, so the week has not changed.
    EXPECT_TRUE(TimeUtil::CheckCrossWeek());
    Advance(TimeSpan::FromDays(5));  // the server reaches 19:00 UTC on Sunday: game Monday
    EXPECT_FALSE(TimeUtil::CheckCrossWeek());
    EXPECT_EQ(TimeUtil::whichday(),
              static_cast<int>(Orrin::DayOfWeek::Monday));  // local 02:00 Monday
    TimeUtil::setTimeOffest(TimeSpan());
    // Without the offset GetNow is the device's own 18:00 UTC on the 10th, which is 02:00 on the
    // 11th at +8.
    EXPECT_EQ(TimeUtil::GetNow(), DateTime(2024, 3, 11, 2, 0, 0));
    TimeUtil::setDayOffest(TimeSpan());  // game days on UTC dates
    // With no day offset the boundary moves from 19:00 to midnight UTC, six hours after the
    // current 18:00.
    EXPECT_EQ(TimeUtil::GetNextDay(), Utc(2024, 3, 11).ToLocalTime());
}

TEST_F(TimeTest, ConvertsTimestampsDatesAndSpans) {
    SetZone(TimeSpan(8, 0, 0));
    DateTime start = TimeUtil::IntToDataTime(0);
    EXPECT_EQ(start, DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(start.kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeUtil::DataTimeToInt(start), 0);
    EXPECT_EQ(TimeUtil::DataTimeToInt(DateTime(1970, 1, 1, 8, 0, 1)), 1);  // no kind: local
    EXPECT_EQ(TimeUtil::DataTimeToInt(Utc(1970, 1, 1, 0, 0, 1)), 1);
    // Half a second before 1970 is -0.5, which is cut towards zero and not rounded down to -1.
    EXPECT_EQ(TimeUtil::DataTimeToInt(Utc(1969, 12, 31, 23, 59, 59).AddMilliseconds(500)), 0);
    EXPECT_EQ(TimeUtil::TIME1970().kind(), DateTimeKind::Unspecified);
    // 2040 lies past the last 32-bit second in January 2038; the conversion throws and does not
    // wrap to a negative number.
    EXPECT_EQ(ThrownKind([] { TimeUtil::DataTimeToInt(Utc(2040, 1, 1)); }),
              Orrin::ErrorKind::Overflow);
    EXPECT_EQ(TimeUtil::TimeSpanToInt(TimeSpan::FromSeconds(-1.9)), -1);
    EXPECT_EQ(TimeUtil::IntToTimeSpan(90), TimeSpan(0, 1, 30));
    // 22:13:20 UTC is 06:13:20 the next morning at +8. This form leaves the hour unpadded and
    // drops the seconds, unlike the HH pattern below.
    EXPECT_EQ(TimeUtil::GetTimeStr("1700000000"), "2023-11-15 6:13");
    EXPECT_EQ(TimeUtil::GetTimeFormatStr(1700000000, "yyyy/MM/dd HH:mm:ss ddd"),
              "2023/11/15 06:13:20 Wed");
    EXPECT_EQ(ThrownKind([] { TimeUtil::GetTimeStr("soon"); }), Orrin::ErrorKind::Format);
    // Only whole numbers are accepted; a fraction is refused, not cut.
    EXPECT_EQ(ThrownKind([] { TimeUtil::GetTimeStr("12.5"); }), Orrin::ErrorKind::Format);
    // Hours above 23 carry into a day part, and the pattern argument has no effect on the result
    // here or in the negative case below.
    EXPECT_EQ(TimeUtil::GetTimeCountStr(25, 0, 0, "whatever"), "1.01:00:00");
    EXPECT_EQ(TimeUtil::GetTimeCountStr(0, -90, 0, ""), "-01:30:00");
}

TEST_F(TimeTest, FormatsDurationsThroughTheLocalisedTexts) {
    std::map<std::string, std::string> texts = {{"formatTimeDay", "{0} days"},
                                                {"formatTime", "{0}:{1}:{2}"},
                                                {"formatTime2", "{0}h {1}m"},
                                                {"formatTime3", "{0}h"},
                                                {"formatTime4", "{0}:{1}"}};
    // The lambda holds texts by reference, so a later edit of the map is seen without setting the
    // localizer again. The at call throws on a key not listed, so asking for an unexpected text
    // fails the test.
    TimeUtil::SetLocalizer([&](const std::string& key) { return texts.at(key); });
    struct Case {
        std::int32_t time;
        bool displayDay;
        std::int32_t unit;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1: one day when days are shown, else 25 hours, 1 minute and 1
    // second. 86399 is a second short of a day, so it keeps the clock form even with days on. 125
    // has no full hour, so the hour part falls away and formatTime4 is used. The unknown unit 9 is
    // treated as hours, and a negative time gives an empty text.
    const Case cases[] = {
        {90061, true, TimeUtil::BASEUNIT_SEC, "1 days"},
        {90061, false, TimeUtil::BASEUNIT_SEC, "25:01:01"},  // hours do not wrap
        {86399, true, TimeUtil::BASEUNIT_SEC, "23:59:59"},
        {3725, false, TimeUtil::BASEUNIT_SEC, "01:02:05"},
        {125, false, TimeUtil::BASEUNIT_HOUR_MIT_SEC, "02:05"},
        {3725, false, TimeUtil::BASEUNIT_HOUR_MIT_SEC, "01:02:05"},
        {3725, false, TimeUtil::BASEUNIT_MIT, "01h 02m"},
        {3725, false, TimeUtil::BASEUNIT_HOUR, "01h"},
        {3725, false, 9, "01h"},
        {-1, true, TimeUtil::BASEUNIT_SEC, ""},
        {0, false, TimeUtil::BASEUNIT_SEC, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::FormatTime(c.time, c.displayDay, c.unit), c.text) << c.time;
    }
    texts["formatTime"] = "{3}";
    // The pattern gets three values, numbered 0 to 2, so {3} has nothing to take and the error
    // reaches the caller.
    EXPECT_EQ(ThrownKind([] { TimeUtil::FormatTime(5, false, 1); }), Orrin::ErrorKind::Format);
    TimeUtil::SetLocalizer({});
    EXPECT_EQ(TimeUtil::FormatTime(5, false, 3), "formatTime3");  // an unset table gives the key

    EXPECT_EQ(TimeUtil::formatStr(7), "07");
    // Two digits are a minimum: longer numbers are not cut.
    EXPECT_EQ(TimeUtil::formatStr(123), "123");
    EXPECT_EQ(TimeUtil::formatStr(0), "00");
    // Sunday moves from 0 to 7 and Monday to Saturday keep their numbers; 7 and -1 are no weekdays
    // and give 0.
    const std::pair<int, int> days[] = {{0, 7}, {1, 1}, {6, 6}, {7, 0}, {-1, 0}};
    for (auto [day, number] : days) {
        EXPECT_EQ(TimeUtil::DayToInt(day), number) << day;
    }
}

TEST_F(TimeTest, TimeScaleSetsThePhysicsStepFromTheFrameRate) {
    float scale = 0;
    float step = 0;
    int rate = 60;
    // The first function receives the scale and the physics step, the second is asked for the
    // target frame rate. Both work on the locals, so changing rate is enough for the next
    // SetTimeScale.
    TimeUtil::SetTimeScaleHook(
        {[&](float s, float f) { scale = s, step = f; }, [&] { return rate; }});
    TimeUtil::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    // The step is the scale divided by the rate, 0.5 / 60, so it shrinks along with the scale.
    EXPECT_FLOAT_EQ(step, 0.5f / 60);
    rate = -1;  // no target set: the device's default rate
    TimeUtil::SetTimeScale(2.0f);
    // A rate of -1 must not be used as a divisor; 30 takes its place.
    EXPECT_FLOAT_EQ(step, 2.0f / 30);
}
