/*
 * Converts between timestamps, local dates and game days, and formats durations. `SetServiceTime`
 * stores the gap between server and device, `GetNow` adds it to the device's clock, and the
 * one-argument comparisons measure against that. Day, hour and week tests first shift both moments
 * with `GameTime`, then compare calendar parts. The offsets and the two client hooks share one
 * state object from `Orrin::Services`.
 */
#include "core/time/TimeUtil.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/text/CompositeFormat.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/time/Clock.h"

#include <cmath>

namespace Dorva {

using Orrin::DateTime;
using Orrin::DateTimeKind;
using Orrin::TimeSpan;

namespace {

// The frame rate a device runs at when the game sets none.
constexpr int DefaultFrameRate = 30;

struct TimeUtilState {
    TimeSpan timeOffest;
    // Negative because `GameTime` subtracts it: taking away -5 hours moves UTC forward five.
    TimeSpan dayOffest = TimeSpan(-5, 0, 0);
    std::int32_t startupTime = 0;
    TimeUtil::Localizer localizer;
    TimeUtil::TimeScaleHook timeScale;
};

TimeUtilState& State() {
    return Orrin::Services::Get<TimeUtilState>();
}

std::int32_t ToInt32(double seconds) {
    double whole = std::trunc(seconds);
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well. The cast below is undefined for such values.
    if (!(whole >= INT32_MIN && whole <= INT32_MAX)) {
        Orrin::Throw(
            Orrin::ErrorKind::Overflow,
            Orrin::FormatText("{0} seconds are past the range of a 32-bit timestamp", whole));
    }
    return static_cast<std::int32_t>(whole);
}

// The moment as the game's calendar reads it: UTC moved into the game day's zone.
DateTime GameTime(DateTime date) {
    // With the default offset 18:59:59 UTC reads as 23:59:59, and 19:00:00 UTC as midnight of the
    // next day. The change to UTC must come first, or the device's zone would shift the boundary.
    return date.ToUniversalTime().Subtract(State().dayOffest);
}

DateTime WeekStart(DateTime gameTime) {
    // Days since Monday, with Sunday as 0 in the enum: Monday gives (1 + 6) % 7 = 0 and Sunday (0
    // + 6) % 7 = 6, so Sunday closes the week.
    int sinceMonday = (static_cast<int>(gameTime.dayOfWeek()) + 6) % 7;
    return gameTime.date().AddDays(-sinceMonday);
}

std::string Localize(const std::string& key) {
    const TimeUtil::Localizer& localizer = State().localizer;
    return localizer ? localizer(key) : key;
}

}  // namespace

DateTime TimeUtil::TIME1970() {
    return DateTime(DateTime::UnixEpochTicks);
}
TimeSpan TimeUtil::timeOffest() {
    return State().timeOffest;
}
void TimeUtil::setTimeOffest(TimeSpan offset) {
    State().timeOffest = offset;
}
TimeSpan TimeUtil::dayOffest() {
    return State().dayOffest;
}
void TimeUtil::setDayOffest(TimeSpan offset) {
    State().dayOffest = offset;
}
std::int32_t TimeUtil::startupTime() {
    return State().startupTime;
}

void TimeUtil::SetServiceTime(std::int32_t time) {
    // Both sides are local times, so the zone cancels out. A server at 12:00:10 and a device at
    // 12:00:00 give +10 seconds, which `GetNow` adds back.
    TimeSpan offset = IntToDataTime(time) - Orrin::Clock::Now();
    TimeUtilState& state = State();
    state.startupTime = time;
    state.timeOffest = offset;
}

DateTime TimeUtil::GetNow() {
    return Orrin::Clock::Now().Add(State().timeOffest);
}

std::int32_t TimeUtil::GetNowInt() {
    return DataTimeToInt(GetNow());
}

std::int32_t TimeUtil::GetDuration() {
    // Wraps like 32-bit arithmetic rather than overflowing.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(GetNowInt()) - State().startupTime);
}

DateTime TimeUtil::IntToDataTime(std::int32_t t) {
    // The product is taken in 64 bits: at ten million ticks a second, 32 bits would overflow from
    // `t` = 215 on.
    return DateTime(
               DateTime::UnixEpochTicks + static_cast<std::int64_t>(t) * TimeSpan::TicksPerSecond,
               DateTimeKind::Utc)
        .ToLocalTime();
}

std::int32_t TimeUtil::DataTimeToInt(DateTime date) {
    // `TIME1970` carries no kind, so the date is brought to UTC before the subtraction; otherwise
    // the zone's offset would stay in the result.
    return ToInt32((date.ToUniversalTime() - TIME1970()).totalSeconds());
}

std::int32_t TimeUtil::TimeSpanToInt(TimeSpan span) {
    return ToInt32(span.totalSeconds());
}

TimeSpan TimeUtil::IntToTimeSpan(std::int32_t t) {
    return TimeSpan(static_cast<std::int64_t>(t) * TimeSpan::TicksPerSecond);
}

bool TimeUtil::IsSameDay(DateTime a, DateTime b) {
    return GameTime(a).date() == GameTime(b).date();
}
bool TimeUtil::IsSameDay(std::int32_t a, std::int32_t b) {
    return IsSameDay(IntToDataTime(a), IntToDataTime(b));
}
bool TimeUtil::IsSameDay(DateTime a) {
    return IsSameDay(a, GetNow());
}
bool TimeUtil::IsSameDay(std::int32_t a) {
    return IsSameDay(IntToDataTime(a), GetNow());
}

bool TimeUtil::IsSameHour(DateTime a, DateTime b) {
    DateTime ga = GameTime(a);
    DateTime gb = GameTime(b);
    // The date is compared too, since 10:00 today and 10:00 yesterday share an hour.
    return ga.date() == gb.date() && ga.hour() == gb.hour();
}
bool TimeUtil::IsSameHour(std::int32_t a, std::int32_t b) {
    return IsSameHour(IntToDataTime(a), IntToDataTime(b));
}
bool TimeUtil::IsSameHour(DateTime a) {
    return IsSameHour(a, GetNow());
}
bool TimeUtil::IsSameHour(std::int32_t a) {
    return IsSameHour(IntToDataTime(a), GetNow());
}

bool TimeUtil::IsSameWeek(std::int32_t v) {
    // Comparing the Mondays themselves, not week numbers, keeps a week that spans New Year in one
    // piece.
    return WeekStart(GameTime(IntToDataTime(v))) == WeekStart(GameTime(GetNow()));
}

bool TimeUtil::CheckCrossDay() {
    // Until `SetServiceTime` is called `startupTime` is 0, so the comparison is with the game day
    // of 1970-01-01.
    return IsSameDay(State().startupTime);
}
bool TimeUtil::CheckCrossWeek() {
    return IsSameWeek(State().startupTime);
}

DateTime TimeUtil::GetNextDay() {
    // Midnight is found in the game's zone and moved back to UTC by adding the negative offset. At
    // 20:00 UTC on the 1st the game reads 01:00 on the 2nd, so the next day starts on the 3rd,
    // which is 19:00 UTC on the 2nd.
    DateTime start = GameTime(GetNow()).date().AddDays(1).Add(State().dayOffest);
    return DateTime::SpecifyKind(start, DateTimeKind::Utc).ToLocalTime();
}

std::int32_t TimeUtil::GetNextDayInt() {
    return DataTimeToInt(GetNextDay());
}

std::string TimeUtil::FormatTime(std::int32_t time, bool displayDay, std::int32_t baseUnit) {
    if (time < 0) {
        return {};
    }
    if (time >= DayTimeCount && displayDay) {
        // Integer division drops the rest of the day: 90000 seconds show as 1 day.
        return Orrin::FormatText(Localize("formatTimeDay"), time / DayTimeCount);
    }
    // Hours are not wrapped at 24, so 90000 seconds without `displayDay` give "25", "00", "00". A
    // time of 3725 gives "01", "02", "05".
    std::int32_t hours = time / HourTimeCount;
    std::string h = formatStr(hours);
    std::string m = formatStr(time % HourTimeCount / MinuteTimeCount);
    std::string s = formatStr(time % MinuteTimeCount);
    switch (baseUnit) {
        case BASEUNIT_SEC:
            return Orrin::FormatText(Localize("formatTime"), h, m, s);
        case BASEUNIT_MIT:
            return Orrin::FormatText(Localize("formatTime2"), h, m);
        case BASEUNIT_HOUR_MIT_SEC:
            // Only this unit drops the hours when they are zero; `BASEUNIT_SEC` keeps them as
            // "00".
            if (hours == 0) {
                return Orrin::FormatText(Localize("formatTime4"), m, s);
            }
            return Orrin::FormatText(Localize("formatTime"), h, m, s);
        // `BASEUNIT_HOUR` lands here together with any unknown unit, and shows hours alone.
        default:
            return Orrin::FormatText(Localize("formatTime3"), h);
    }
}

std::string TimeUtil::formatStr(std::int32_t s) {
    return Orrin::Strings::PadLeft(Orrin::NumberText::ToString(s), 2, U'0');
}

int TimeUtil::whichday() {
    return static_cast<int>(Orrin::Clock::Now().dayOfWeek());
}

int TimeUtil::DayToInt(int day) {
    if (day == static_cast<int>(Orrin::DayOfWeek::Sunday)) {
        return 7;
    }
    return day >= 1 && day <= 6 ? day : 0;
}

void TimeUtil::SetTimeScale(float timeScale) {
    const TimeScaleHook& hook = State().timeScale;
    // Without an `apply` function the call does nothing, and the scale is not kept for a hook set
    // later.
    if (!hook.apply) {
        return;
    }
    // An unset target frame rate (zero or negative) means the device's default; dividing by it
    // would give a negative physics step.
    int rate = hook.targetFrameRate ? hook.targetFrameRate() : DefaultFrameRate;
    if (rate <= 0) {
        rate = DefaultFrameRate;
    }
    // The step shrinks with the scale: 0.5 at 60 frames a second gives 0.5 / 60, about 0.0083
    // seconds.
    hook.apply(timeScale, timeScale / static_cast<float>(rate));
}

std::string TimeUtil::GetTimeStr(std::string_view time) {
    return GetTimeFormatStr(Orrin::NumberText::ParseInt32(time), "yyyy-M-dd H:mm");
}

std::string TimeUtil::GetTimeFormatStr(std::int32_t time, std::string_view formatStr) {
    return IntToDataTime(time).ToString(formatStr);
}

std::string TimeUtil::GetTimeCountStr(std::int32_t hours, std::int32_t minutes,
                                      std::int32_t seconds, std::string_view) {
    return TimeSpan(hours, minutes, seconds).ToString();
}

void TimeUtil::SetLocalizer(Localizer localizer) {
    State().localizer = std::move(localizer);
}
void TimeUtil::SetTimeScaleHook(TimeScaleHook hook) {
    State().timeScale = std::move(hook);
}

}  // namespace Dorva
