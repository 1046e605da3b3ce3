#pragma once
// Routines as scripts hold them ("Orrin.Routine"). Native code hands scripts a routine that
// has not started (an asynchronous load, a purchase notice); scripts start it on a component
// or on the framework's host, stop it, test whether it has finished, and yield it from a
// routine of their own to wait for its end. A script function becomes one when it is started.
//
//     local run = DorvaHelper.StartCoroutine(function(n)
//         coroutine.yield(Orrin.WaitForSeconds(n))
//     end, 2)
//     DorvaHelper.StopCoroutine(run)
#include "host/object/Routine.h"

#include <memory>

namespace Orrin {
class ScriptComponent;
}

namespace Lua {

class RoutineValue {
public:
    explicit RoutineValue(std::unique_ptr<Orrin::RoutineBody> body) : m_body(std::move(body)) {}

    /// Runs the first step now, on `host`. A routine starts once: a second start throws
    /// `InvalidOperation`, and so does an inactive host, which would never run it (the routine
    /// can then still start elsewhere).
    void Start(Orrin::ScriptComponent& host);
    /// Ends the run; nothing before the start or after the end.
    void Stop();

    bool started() const { return m_started; }
    /// Started, and its run has ended (returned, stopped, failed or lost its host).
    bool finished() const { return m_started && (!m_run || m_run->finished()); }
    /// The wait for the end of the run; throws `InvalidOperation` before the start.
    Orrin::Wait Finish() const;

private:
    std::unique_ptr<Orrin::RoutineBody> m_body;
    Orrin::Ref<Orrin::ScriptComponent> m_host;
    Orrin::RoutineHandle m_run;
    bool m_started = false;
};

}  // namespace Lua
