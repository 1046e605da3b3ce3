#include "host/render/GpuNameCount.h"

#include "base/Services.h"

namespace Orrin {

namespace {

struct NameCountState {
    std::int64_t live = 0;
};

}  // namespace

void GpuNameCount::Made(int count) {
    Services::Get<NameCountState>().live += count;
}

// Names are also freed while the host shuts down, after the count itself may be gone.
void GpuNameCount::Freed(int count) {
    if (auto* state = Services::Find<NameCountState>()) {
        state->live -= count;
    }
}

std::int64_t GpuNameCount::live() {
    auto* state = Services::Find<NameCountState>();
    return state ? state->live : 0;
}

}  // namespace Orrin
