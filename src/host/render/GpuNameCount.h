#pragma once
// How many GPU names (buffers, textures, framebuffers, programs) the running host holds: counted
// where the renderer makes and frees them, so that a long run can show that none pile up.
#include <cstdint>

namespace Orrin {

class GpuNameCount {
public:
    static void Made(int count = 1);
    static void Freed(int count = 1);
    /// Names made minus names freed since the host started.
    static std::int64_t live();
};

}  // namespace Orrin
