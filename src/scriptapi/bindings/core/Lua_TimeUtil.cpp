#include "scriptapi/bindings/core/Lua_TimeUtil.h"

#include "core/time/TimeUtil.h"
#include "lua/Class.h"
#include "scriptapi/bindings/library/TimeForms.h"

namespace Dorva {

namespace {

template <std::int32_t Value>
std::int32_t Constant() {
    return Value;
}

}  // namespace

void Lua_TimeUtil::reg(lua_State* state) {
    using Orrin::DateTime;
    using Orrin::TimeSpan;
    using T = TimeUtil;
    Lua::Class<TimeUtil>(state, "TimeUtil")
        .StaticProperty("TIMESCALE", &Constant<T::TIMESCALE>)
        .StaticProperty("DaySpan", &Constant<T::DaySpan>)
        .StaticProperty("DayTimeCount", &Constant<T::DayTimeCount>)
        .StaticProperty("HourTimeCount", &Constant<T::HourTimeCount>)
        .StaticProperty("MinuteTimeCount", &Constant<T::MinuteTimeCount>)
        .StaticProperty("BASEUNIT_SEC", &Constant<T::BASEUNIT_SEC>)
        .StaticProperty("BASEUNIT_MIT", &Constant<T::BASEUNIT_MIT>)
        .StaticProperty("BASEUNIT_HOUR", &Constant<T::BASEUNIT_HOUR>)
        .StaticProperty("BASEUNIT_HOUR_MIT_SEC", &Constant<T::BASEUNIT_HOUR_MIT_SEC>)
        .StaticProperty("TIME1970", &T::TIME1970)
        .StaticProperty("timeOffest", &T::timeOffest, &T::setTimeOffest)
        .StaticProperty("dayOffest", &T::dayOffest, &T::setDayOffest)
        .StaticProperty("startupTime", &T::startupTime)
        .Static("SetServiceTime", &T::SetServiceTime)
        .Static("GetNow", &T::GetNow)
        .Static("GetNowInt", &T::GetNowInt)
        .Static("GetDuration", &T::GetDuration)
        .Static("IntToDataTime", &T::IntToDataTime)
        .Static("DataTimeToInt", &T::DataTimeToInt)
        .Static("TimeSpanToInt", &T::TimeSpanToInt)
        .Static("IntToTimeSpan", &T::IntToTimeSpan)
        .Static("IsSameDay", static_cast<bool (*)(DateTime, DateTime)>(&T::IsSameDay))
        .Static("IsSameDay", static_cast<bool (*)(std::int32_t, std::int32_t)>(&T::IsSameDay))
        .Static("IsSameDay", static_cast<bool (*)(DateTime)>(&T::IsSameDay))
        .Static("IsSameDay", static_cast<bool (*)(std::int32_t)>(&T::IsSameDay))
        .Static("IsSameHour", static_cast<bool (*)(DateTime, DateTime)>(&T::IsSameHour))
        .Static("IsSameHour", static_cast<bool (*)(std::int32_t, std::int32_t)>(&T::IsSameHour))
        .Static("IsSameHour", static_cast<bool (*)(DateTime)>(&T::IsSameHour))
        .Static("IsSameHour", static_cast<bool (*)(std::int32_t)>(&T::IsSameHour))
        .Static("IsSameWeek", &T::IsSameWeek)
        .Static("CheckCrossDay", &T::CheckCrossDay)
        .Static("CheckCrossWeek", &T::CheckCrossWeek)
        .Static("GetNextDay", &T::GetNextDay)
        .Static("GetNextDayInt", &T::GetNextDayInt)
        .Static("FormatTime", &T::FormatTime)
        .Static("formatStr", &T::formatStr)
        .Static("whichday", &T::whichday)
        .Static("DayToInt", &T::DayToInt)
        .Static("SetTimeScale", &T::SetTimeScale)
        .Static(
            "GetTimeStr", +[](std::string time) { return T::GetTimeStr(time); })
        .Static(
            "GetTimeFormatStr",
            +[](std::int32_t time, std::string pattern) {
                return T::GetTimeFormatStr(time, pattern);
            })
        .Static(
            "GetTimeCountStr", +[](std::int32_t h, std::int32_t m, std::int32_t s,
                                   std::optional<std::string> pattern) {
                return T::GetTimeCountStr(h, m, s, pattern.value_or(""));
            });
}

}  // namespace Dorva
