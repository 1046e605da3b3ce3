#include "host/render/GpuContext.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Window.h"

namespace Orrin {

namespace {

GpuContext::Provider s_provider = &Window::EnsureContext;
// Counts contexts across the process: a host that runs after another never takes the
// generation of a context that is gone.
std::uint32_t s_nextGeneration = 1;

struct ContextState;
// The running host's state, remembered so that the check made before every draw call costs a
// pointer test; the state forgets itself when the host tears it down.
ContextState* s_state = nullptr;

struct ContextState {
    std::uint32_t generation = 0;
    ContextState() { s_state = this; }
    ~ContextState() {
        if (s_state == this) {
            s_state = nullptr;
        }
    }
};

}  // namespace

void GpuContext::SetProvider(Provider provider) {
    s_provider = provider;
}

void GpuContext::Require() {
    if (Ready()) {
        return;
    }
    if (s_provider == nullptr) {
        Throw(ErrorKind::InvalidOperation,
              "no drawing context can be made: no window provides one");
    }
    s_provider();
    // Made after the provider's own state, so that it is torn down before the context is.
    Services::Get<ContextState>().generation = s_nextGeneration++;
}

bool GpuContext::Ready() {
    return s_state && s_state->generation != 0;
}

std::uint32_t GpuContext::generation() {
    return s_state ? s_state->generation : 0;
}

void GpuContext::Lost() {
    if (s_state) {
        s_state->generation = 0;
    }
}

bool GpuContext::Owns(const GpuName& name) {
    return name.id != 0 && name.generation != 0 && name.generation == generation();
}

}  // namespace Orrin
