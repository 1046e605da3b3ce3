#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"

#include "core/scheduling/Scheduler.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Dorva_Scheduler::reg(lua_State* state) {
    using Orrin::Action;
    Lua::Class<Scheduler>(state, "Dorva.Scheduler")
        .Static(
            "Update", +[](Action a) { return Scheduler::Update(a); })
        .Static(
            "Update", +[](Action a, int repeat) { return Scheduler::Update(a, repeat); })
        .Static(
            "Timeout", +[](Action a) { return Scheduler::Timeout(a); })
        .Static(
            "Timeout", +[](Action a, float delay) { return Scheduler::Timeout(a, delay); })
        .Static(
            "Timeout", +[](Action a, float delay,
                           bool unscaled) { return Scheduler::Timeout(a, delay, unscaled); })
        .Static(
            "Interval", +[](Action a, float interval) { return Scheduler::Interval(a, interval); })
        .Static(
            "Interval", +[](Action a, float interval,
                            bool unscaled) { return Scheduler::Interval(a, interval, unscaled); })
        .Static(
            "Interval", +[](Action a, float interval,
                            int repeat) { return Scheduler::Interval(a, interval, repeat); })
        .Static(
            "Interval",
            +[](Action a, float interval, int repeat, bool unscaled) {
                return Scheduler::Interval(a, interval, repeat, unscaled);
            })
        .Static(
            "Interval",
            +[](Action a, float interval, int repeat, float delay) {
                return Scheduler::Interval(a, interval, repeat, delay);
            })
        .Static(
            "Interval",
            +[](Action a, float interval, int repeat, float delay, bool unscaled) {
                return Scheduler::Interval(a, interval, repeat, delay, unscaled);
            })
        .Static(
            "Remove", +[](int& taskId) { return Scheduler::Remove(taskId); })
        .Static(
            "Remove", +[](Action a) { return Scheduler::Remove(a); })
        .Static("RemoveAll", &Scheduler::RemoveAll);
}

}  // namespace Dorva
