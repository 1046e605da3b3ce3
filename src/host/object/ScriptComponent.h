#pragma once
// The base of the components that scripts and game code write: a behaviour that runs
// resumable routines and delayed calls.
#include "base/Callback.h"
#include "host/object/Component.h"
#include "host/object/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class ScriptComponent : public Behaviour {
    ORRIN_OBJECT(ScriptComponent, Behaviour)
public:
    ScriptComponent() = default;
    ~ScriptComponent() override;

    /// Runs the first step now, the rest as its waits are met. Throws `InvalidOperation` when
    /// the object is inactive or the component is disabled, as the routine would never run.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::unique_ptr<RoutineBody> body);
    /// Stops one routine; safe from inside it, and for a handle that has already ended.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    int runningRoutines() const;

    /// Calls `action` after `delay` seconds of scaled time, then every `repeatRate` seconds if
    /// that is positive. The call fires even while the object is switched off; destroying the
    /// component cancels it. `name` lets `CancelInvoke` and `IsInvoking` find it.
    void Invoke(std::string name, Action action, double delay, double repeatRate = 0);
    /// Cancels the delayed calls of that name, or all of them for an empty name.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

protected:
    void Deactivated() override;
    void DestroyNow() override;

private:
    friend class World;
    void Prune();
    std::vector<std::unique_ptr<RoutineState>> m_routines;
};

}  // namespace Orrin
