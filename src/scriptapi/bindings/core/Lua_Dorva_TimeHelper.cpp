#include "scriptapi/bindings/core/Lua_Dorva_TimeHelper.h"

#include "core/time/TimeHelper.h"
#include "lua/Class.h"
#include "scriptapi/bindings/library/TimeForms.h"

namespace Dorva {

void Lua_Dorva_TimeHelper::reg(lua_State* state) {
    Lua::Class<TimeHelper>(state, "Dorva.TimeHelper")
        .Static("Sync", &TimeHelper::Sync)
        .StaticProperty("now", &TimeHelper::now)
        .StaticProperty("totalSeconds", &TimeHelper::totalSeconds)
        .StaticProperty("totalMinutes", &TimeHelper::totalMinutes)
        .StaticProperty("totalHours", &TimeHelper::totalHours)
        .StaticProperty("totalMilliseconds", &TimeHelper::totalMilliseconds)
        .StaticProperty("timestamp", &TimeHelper::timestamp)
        .StaticProperty("hours", &TimeHelper::hours)
        .StaticProperty("minutes", &TimeHelper::minutes)
        .StaticProperty("seconds", &TimeHelper::seconds)
        .StaticProperty("milliseconds", &TimeHelper::milliseconds)
        .StaticProperty("dayOfWeek", &TimeHelper::dayOfWeek);
}

}  // namespace Dorva
