#pragma once
// The drawing context as the renderer sees it: made at first need by an installed provider, and
// a generation that tells GPU names of a context that is gone from live ones.
//
// Every GPU name an asset holds is a `GpuName`: releasing it after its context was destroyed
// (or when no host runs) does nothing instead of freeing a name of another context.
#include <cstdint>

namespace Orrin {

struct GpuName {
    unsigned id = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return id != 0; }
};

class GpuContext {
public:
    using Provider = void (*)();
    /// The function that makes the context current at first need; the window's by default.
    static void SetProvider(Provider provider);

    /// Makes sure a context is current; throws `InvalidOperation` when none can be made.
    static void Require();
    /// True when a context of the running host is current.
    static bool Ready();
    /// Changes when the context is lost or replaced.
    static std::uint32_t generation();
    /// For an owner that destroys the context while the host runs: every GPU name it gave
    /// becomes stale, and the next drawing makes them anew.
    static void Lost();

    /// Whether a name belongs to the current context.
    static bool Owns(const GpuName& name);
};

}  // namespace Orrin
