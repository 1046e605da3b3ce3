#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//     Orrin::Routine Blink() {
//         for (;;) {
//             co_await Orrin::Seconds(0.5f);
//             renderer.setEnabled(!renderer.enabled());
//         }
//     }
//
// `ScriptComponent::StartRoutine` runs the first step inside the call. A routine waits for the
// next frame, some seconds of scaled or unscaled time, the next physics step, the end of the
// frame, an operation, or another routine. It ends when it returns, when it is stopped (also
// from inside), when its component is disabled or its object switched off, or when a step
// throws (the exception is logged).
#include "base/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Orrin {

class ScriptComponent;

/// What a routine waits for before its next step.
struct Wait {
    enum class Kind : std::uint8_t {
        NextFrame,
        Seconds,          // scaled time
        RealtimeSeconds,  // unscaled time
        FixedStep,
        EndOfFrame,
        Operation,  // an operation's `isDone`
        Routine,    // another routine's end
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0;  // duration asked for; turned into a due time when the wait starts
    Ref<Mortal> target;  // the operation or the routine state waited on
};

/// Anything that finishes later: a scene load, an asset load, a web request.
class Waitable : public Mortal {
public:
    virtual bool isDone() const = 0;
};

/// One step-wise body. The C++ form wraps a coroutine; the script layer adds one for script
/// threads. `Resume` runs one step and returns false when the body has ended; otherwise it has
/// set `next`.
class RoutineBody {
public:
    virtual ~RoutineBody() = default;
    virtual bool Resume(Wait& next) = 0;
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the runner.
    std::unique_ptr<RoutineBody> TakeBody();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame, 0, {}};
}
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds, {}};
}
inline Wait RealtimeSeconds(double seconds) {
    return {Wait::Kind::RealtimeSeconds, seconds, {}};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0, {}};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}
inline Wait Until(const Waitable& operation) {
    return {Wait::Kind::Operation, 0, Ref<Mortal>(&operation)};
}

/// A running routine, as its starter sees it: stop it, or wait for it from another routine.
class RoutineState final : public Mortal {
public:
    explicit RoutineState(std::unique_ptr<RoutineBody> body) : m_body(std::move(body)) {}
    bool finished() const { return m_finished; }

private:
    friend class World;
    friend class ScriptComponent;
    std::unique_ptr<RoutineBody> m_body;
    ScriptComponent* m_owner = nullptr;
    Wait m_wait;
    double m_due = 0;
    std::uint64_t m_armedFrame = 0;
    std::uint64_t m_armedStep = 0;
    bool m_finished = false;
    bool m_running = false;
};

using RoutineHandle = Ref<RoutineState>;

inline Wait Finish(const RoutineHandle& routine) {
    return {Wait::Kind::Routine, 0, Ref<Mortal>(routine.TryGet())};
}

}  // namespace Orrin
