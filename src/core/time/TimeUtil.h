#pragma once
// `TimeUtil`: the game's calendar. It keeps the offset between the server's clock and the
// device's, converts between Unix timestamps (seconds since 1970-01-01 UTC) and local dates, and
// tells whether two moments fall in the same game day, hour or week. A game day is the calendar
// day of UTC+5 (`dayOffest` is its distance, -5 hours by default): it begins at 19:00 UTC
// whatever the device's zone. Dates are local to the device's zone (`Orrin::Clock`).
//
// Localised duration texts and the engine's time scale belong to higher floors; the client sets
// them through `SetLocalizer` and `SetTimeScaleHook`.
#include "base/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Dorva {

class TimeUtil {
public:
    static constexpr std::int32_t TIMESCALE = 10000000;
    static constexpr std::int32_t DaySpan = 86400;
    static constexpr std::int32_t DayTimeCount = 86400;
    static constexpr std::int32_t HourTimeCount = 3600;
    static constexpr std::int32_t MinuteTimeCount = 60;
    static constexpr std::int32_t BASEUNIT_SEC = 1;
    static constexpr std::int32_t BASEUNIT_MIT = 2;
    static constexpr std::int32_t BASEUNIT_HOUR = 3;
    static constexpr std::int32_t BASEUNIT_HOUR_MIT_SEC = 4;

    /// 1970-01-01 00:00 without a kind; conversions read it as UTC.
    static Orrin::DateTime TIME1970();
    /// Server time minus device time; zero until `SetServiceTime`.
    static Orrin::TimeSpan timeOffest();
    static void setTimeOffest(Orrin::TimeSpan offset);
    /// The game day's zone is UTC minus this span.
    static Orrin::TimeSpan dayOffest();
    static void setDayOffest(Orrin::TimeSpan offset);
    /// The server timestamp last given to `SetServiceTime`.
    static std::int32_t startupTime();

    static void SetServiceTime(std::int32_t time);
    /// The device's local time moved by `timeOffest`.
    static Orrin::DateTime GetNow();
    static std::int32_t GetNowInt();
    /// Seconds since the last `SetServiceTime`.
    static std::int32_t GetDuration();

    /// The local date of timestamp `t`.
    static Orrin::DateTime IntToDataTime(std::int32_t t);
    /// Whole seconds from 1970-01-01 UTC, cut toward zero; a date without a kind counts as
    /// local. Throws `Overflow` past the 32-bit range.
    static std::int32_t DataTimeToInt(Orrin::DateTime date);
    /// Whole seconds, cut toward zero; throws `Overflow` past the 32-bit range.
    static std::int32_t TimeSpanToInt(Orrin::TimeSpan span);
    static Orrin::TimeSpan IntToTimeSpan(std::int32_t t);

    /// Whether both fall on the same game day; the one-argument forms compare with `GetNow`.
    static bool IsSameDay(Orrin::DateTime a, Orrin::DateTime b);
    static bool IsSameDay(std::int32_t a, std::int32_t b);
    static bool IsSameDay(Orrin::DateTime a);
    static bool IsSameDay(std::int32_t a);
    /// The same game day and the same hour.
    static bool IsSameHour(Orrin::DateTime a, Orrin::DateTime b);
    static bool IsSameHour(std::int32_t a, std::int32_t b);
    static bool IsSameHour(Orrin::DateTime a);
    static bool IsSameHour(std::int32_t a);
    /// Whether timestamp `v` and now fall in the same game week, weeks starting on Monday.
    static bool IsSameWeek(std::int32_t v);
    /// True while the game day has not changed since `SetServiceTime`.
    static bool CheckCrossDay();
    /// True while the game week has not changed since `SetServiceTime`.
    static bool CheckCrossWeek();
    /// The start of the next game day, as a local date.
    static Orrin::DateTime GetNextDay();
    static std::int32_t GetNextDayInt();

    /// A localised duration: days alone when `displayDay` and a day or more; else hours,
    /// minutes and seconds as `baseUnit` asks. Negative `time` gives empty text.
    static std::string FormatTime(std::int32_t time, bool displayDay, std::int32_t baseUnit);
    /// `s` in decimal, at least two characters ("07").
    static std::string formatStr(std::int32_t s);
    /// The device's local weekday, Sunday 0 to Saturday 6, without the server offset.
    static int whichday();
    /// Sunday 7, Monday 1 ... Saturday 6; any other value 0.
    static int DayToInt(int day);
    /// Sets the engine's time scale, and its physics step to `timeScale` / the target frame rate.
    static void SetTimeScale(float timeScale);
    /// `GetTimeFormatStr` of the decimal `time` with "yyyy-M-dd H:mm"; throws `Format` when the
    /// text is not a decimal integer.
    static std::string GetTimeStr(std::string_view time);
    /// The local date of `time` written with a date pattern.
    static std::string GetTimeFormatStr(std::int32_t time, std::string_view formatStr);
    /// "[-][d.]hh:mm:ss" of the span; `formatStr` is not used.
    static std::string GetTimeCountStr(std::int32_t hours, std::int32_t minutes,
                                       std::int32_t seconds, std::string_view formatStr);

    /// Looks a text up by key; unset, a key stands for itself.
    using Localizer = std::function<std::string(const std::string& key)>;
    static void SetLocalizer(Localizer localizer);
    struct TimeScaleHook {
        std::function<void(float timeScale, float fixedDeltaTime)> apply;
        std::function<int()> targetFrameRate;
    };
    static void SetTimeScaleHook(TimeScaleHook hook);
};

}  // namespace Dorva
