/*
 * Moves a routine's body into a component's run once, and keeps the run's handle and a reference
 * to the host for stopping and waiting.
 */
#include "lua/RoutineValue.h"

#include "base/Error.h"
#include "host/object/ScriptComponent.h"

namespace Lua {

void RoutineValue::Start(Orrin::ScriptComponent& host) {
    if (m_started) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the routine has already been started");
    }
    if (!host.isActiveAndEnabled()) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                     "a routine cannot start on an inactive object or a disabled component (" +
                         host.name() + ")");
    }
    // Set only after both checks, so a refused start keeps the body for another host, and before
    // the first step, which may call Start again.
    m_started = true;
    m_host = Orrin::Ref<Orrin::ScriptComponent>(&host);
    m_run = host.StartRoutine(std::move(m_body));
}

void RoutineValue::Stop() {
    Orrin::ScriptComponent* host = m_host.TryGet();
    if (host && m_run) {
        host->StopRoutine(m_run);
    }
}

Orrin::Wait RoutineValue::Finish() const {
    if (!m_started) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                     "a routine that has not started cannot be waited for: start it first");
    }
    return Orrin::Finish(m_run);
}

}  // namespace Lua
