#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"

#include "scriptapi/bindings/core/SharedKinds.h"

namespace Dorva {

void Lua_Dorva_Scheduler_Proxy::reg(lua_State* state) {
    using Orrin::Action;
    using Proxy = Scheduler::Proxy;
    Lua::Class<Proxy>(state, "Dorva.Scheduler.Proxy")
        .Static("Get", &Proxy::Get)
        .Static(
            "Release", +[](std::shared_ptr<Proxy> proxy) { Proxy::Release(proxy); })
        .Method(
            "Update", +[](Proxy& p, Action a) { return p.Update(a); })
        .Method(
            "Update", +[](Proxy& p, Action a, int repeat) { return p.Update(a, repeat); })
        .Method(
            "Timeout", +[](Proxy& p, Action a) { return p.Timeout(a); })
        .Method(
            "Timeout", +[](Proxy& p, Action a, float delay) { return p.Timeout(a, delay); })
        .Method(
            "Timeout", +[](Proxy& p, Action a, float delay,
                           bool unscaled) { return p.Timeout(a, delay, unscaled); })
        .Method(
            "Interval", +[](Proxy& p, Action a, float interval) { return p.Interval(a, interval); })
        .Method(
            "Interval", +[](Proxy& p, Action a, float interval,
                            bool unscaled) { return p.Interval(a, interval, unscaled); })
        .Method(
            "Interval", +[](Proxy& p, Action a, float interval,
                            int repeat) { return p.Interval(a, interval, repeat); })
        .Method(
            "Interval", +[](Proxy& p, Action a, float interval, int repeat,
                            bool unscaled) { return p.Interval(a, interval, repeat, unscaled); })
        .Method(
            "Interval", +[](Proxy& p, Action a, float interval, int repeat,
                            float delay) { return p.Interval(a, interval, repeat, delay); })
        .Method(
            "Interval",
            +[](Proxy& p, Action a, float interval, int repeat, float delay, bool unscaled) {
                return p.Interval(a, interval, repeat, delay, unscaled);
            })
        .Method(
            "Remove", +[](Proxy& p, int& taskId) { return p.Remove(taskId); })
        .Method(
            "Remove", +[](Proxy& p, Action a) { return p.Remove(a); })
        .Method(
            "RemoveAll", +[](Proxy& p) { p.RemoveAll(); });
}

}  // namespace Dorva
