#pragma once
// Render tiers of a device, and the levels of render size scripts ask for, numbered as scripts
// receive them.
#include <cstdint>
#include <string_view>

namespace Dorva {

enum class RESOLUTION_LEVEL : std::int32_t {
    LOW = 0,
    MIDDLE = 1,
    MIDDLE_TOP = 2,
    HIGH = 3,
    HIGH_TOP = 4,
};

/// "LOW" ... "HIGH_TOP"; a number outside the enumeration as its decimal text.
std::string ResolutionLevelName(RESOLUTION_LEVEL level);

}  // namespace Dorva
