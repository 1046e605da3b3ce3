#pragma once
// Process-wide change counters that let a draw call skip work it already did, and the figures
// of the running host's drawing (draw calls, GL objects made) for diagnostics and benchmarks.
#include <cstdint>

namespace Orrin {

struct RenderStats {
    std::uint64_t drawCalls = 0;
    std::uint64_t gpuObjectsCreated = 0;
    std::uint64_t programSwitches = 0;
};

class RenderCounters {
public:
    /// A texture was uploaded, replaced or released: bindings must be made again.
    static void TextureChanged() { ++s_textureEpoch; }
    static std::uint64_t textureEpoch() { return s_textureEpoch; }

    static RenderStats& stats();

private:
    static inline std::uint64_t s_textureEpoch = 1;
};

}  // namespace Orrin
