#pragma once
// The vendor classes of graphics processors, numbered as scripts receive them.
#include <cstdint>

namespace Dorva {

enum class GPUTYPE : std::int32_t {
    GPU_UNKNOWN = 0,
    GPU_IMAGINATION_TECHNOLOGIES = 1,
    GPU_APPLE = 2,
    GPU_APPLE_AX = 3,
    GPU_NVIDIA = 4,
    GPU_ARM = 5,
    GPU_QUALCOMM = 6,
    GPU_IMMERSION = 7,
    GPU_VIVANTE = 8,
    GPU_BROADCOM = 9,
};

}  // namespace Dorva
