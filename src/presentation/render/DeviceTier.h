#pragma once
// Sorting a device into a render tier from the texts its drawing context and system give.
// Pure functions of those texts, so that tables of real devices can be checked directly.
#include "presentation/render/GPUTYPE.h"
#include "presentation/render/RESOLUTION_LEVEL.h"

#include <cstdint>
#include <string_view>

namespace Dorva {

class DeviceTier {
public:
    /// The first listed vendor name found in the text, case-sensitively.
    static GPUTYPE Vendor(std::string_view vendorText);
    /// The first run of decimal digits; 0 when there is none or it does not fit in 32 bits.
    static std::int32_t FirstNumber(std::string_view text);
    /// The first digit of the first run of digits, 0 to 9; 0 without digits.
    static std::int32_t FirstDigit(std::string_view text);

    /// The tier of an Android device. `systemVersion` is the whole major version (10 for
    /// "Android OS 10 / API-29"), so that new systems are not taken for old ones.
    static RESOLUTION_LEVEL Android(GPUTYPE vendor, std::string_view gpuName,
                                    std::int32_t systemVersion);
    static RESOLUTION_LEVEL IOS(GPUTYPE vendor, std::int32_t model);
};

}  // namespace Dorva
