/*
 * Adapts a coroutine to the step-wise `RoutineBody` interface; the coroutine frame has one owner
 * at a time, first the `Routine`, then the body that `TakeBody` makes.
 */
#include "host/object/Routine.h"

namespace Orrin {

namespace {
class CoroutineBody final : public RoutineBody {
public:
    explicit CoroutineBody(std::coroutine_handle<Routine::promise_type> handle)
        : m_handle(handle) {}
    ~CoroutineBody() override { m_handle.destroy(); }

    bool Resume(Wait& next) override {
        m_handle.resume();
        auto& promise = m_handle.promise();
        if (promise.error) {
            // A throw has already carried the coroutine to its final suspend point, so the body
            // can be destroyed afterwards but not resumed.
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
        if (m_handle.done()) {
            return false;
        }
        next = std::move(promise.wait);
        return true;
    }

private:
    std::coroutine_handle<Routine::promise_type> m_handle;
};
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

std::unique_ptr<RoutineBody> Routine::TakeBody() {
    // Leaves this handle empty, so `~Routine` does not destroy the frame a second time.
    return std::make_unique<CoroutineBody>(std::exchange(m_handle, {}));
}

}  // namespace Orrin
