/*
 * Runs a component's routines and delayed calls. The component owns the state of each routine and
 * gives the world a reference to it, while delayed calls are held by the world alone. Stopping
 * marks a state as finished, and Prune frees it unless it is in the middle of a step. Deactivation
 * ends the routines but leaves delayed calls pending.
 */
#include "host/object/ScriptComponent.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(ScriptComponent, "Orrin.ScriptComponent")

ScriptComponent::~ScriptComponent() = default;

RoutineHandle ScriptComponent::StartRoutine(Routine routine) {
    return StartRoutine(routine.TakeBody());
}

RoutineHandle ScriptComponent::StartRoutine(std::unique_ptr<RoutineBody> body) {
    if (!isActiveAndEnabled()) {
        Throw(ErrorKind::InvalidOperation,
              "a routine cannot start on an inactive object or a disabled component (" + name() +
                  ")");
    }
    auto state = std::make_unique<RoutineState>(std::move(body));
    state->m_owner = this;
    // The handle is taken before the move empties `state`; the heap object keeps its address, so
    // it stays valid. The list must own the state before AddRoutine, as the first step may already
    // stop routines.
    RoutineHandle handle(state.get());
    m_routines.push_back(std::move(state));
    World::Current().AddRoutine(*handle.Get());
    return handle;
}

void ScriptComponent::StopRoutine(const RoutineHandle& routine) {
    RoutineState* state = routine.TryGet();
    if (state == nullptr || state->m_finished) {
        return;
    }
    // A routine may stop itself from inside its own step, and freeing its frame then would pull it
    // from under running code, so it is only marked.
    state->m_finished = true;
    if (!state->m_running) {
        Prune();
    }
}

void ScriptComponent::StopAllRoutines() {
    for (auto& state : m_routines) {
        state->m_finished = true;
    }
    Prune();
}

int ScriptComponent::runningRoutines() const {
    return static_cast<int>(std::count_if(m_routines.begin(), m_routines.end(),
                                          [](const auto& state) { return !state->m_finished; }));
}

void ScriptComponent::Prune() {
    // A routine that is running now is freed by the runner once its step returns.
    std::vector<std::unique_ptr<RoutineState>> ended;
    for (auto& state : m_routines) {
        if (state->m_finished && !state->m_running) {
            ended.push_back(std::move(state));
        }
    }
    // The moved-out entries are null and must leave the list before any destructor runs, or a call
    // back would dereference them.
    std::erase(m_routines, nullptr);
    // Destroying a coroutine frame runs destructors of its locals, which may call back here.
    ended.clear();
}

void ScriptComponent::Invoke(std::string name, Action action, double delay, double repeatRate) {
    // A negative delay counts as none: -2 becomes 0.0.
    World::Current().AddDelayedCall(Ref<Mortal>(this), std::move(name), std::move(action),
                                    std::max(0.0, delay), repeatRate);
}

void ScriptComponent::CancelInvoke(std::string_view name) {
    World::Current().CancelDelayedCalls(*this, name);
}

bool ScriptComponent::IsInvoking(std::string_view name) const {
    return World::Current().HasDelayedCalls(*this, name);
}

void ScriptComponent::Deactivated() {
    StopAllRoutines();
}

void ScriptComponent::DestroyNow() {
    Component::DestroyNow();
    StopAllRoutines();
}

}  // namespace Orrin
