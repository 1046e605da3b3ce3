/*
 * Sorts a graphics chip into a resolution level from the texts a device reports. Vendor turns the
 * vendor text into a type, and Android or IOS then picks the level from that type and a model
 * number, which Android extracts from the chip name itself. The functions work from their
 * arguments and constant tables alone, keeping no state between calls.
 */
#include "presentation/render/DeviceTier.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace Dorva {

namespace {

// Order matters: "Apple Computer, Inc." is the older vendor text and must win over "Apple".
constexpr std::array<std::pair<std::string_view, GPUTYPE>, 9> kVendors{{
    {"Imagination Technologies", GPUTYPE::GPU_IMAGINATION_TECHNOLOGIES},
    {"Apple Computer, Inc.", GPUTYPE::GPU_APPLE},
    {"Apple", GPUTYPE::GPU_APPLE_AX},
    {"NVIDIA", GPUTYPE::GPU_NVIDIA},
    {"ARM", GPUTYPE::GPU_ARM},
    {"Qualcomm", GPUTYPE::GPU_QUALCOMM},
    {"Immersion", GPUTYPE::GPU_IMMERSION},
    {"Vivante", GPUTYPE::GPU_VIVANTE},
    {"Broadcom", GPUTYPE::GPU_BROADCOM},
}};

// Takes the first unbroken run of digits, so "Mali-G72 MP12" yields "72"; text without digits
// yields an empty view.
std::string_view FirstDigitRun(std::string_view text) {
    std::size_t begin = text.find_first_of("0123456789");
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_first_not_of("0123456789", begin);
    return text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::string ResolutionLevelName(RESOLUTION_LEVEL level) {
    static constexpr std::array<std::string_view, 5> kNames{"LOW", "MIDDLE", "MIDDLE_TOP", "HIGH",
                                                            "HIGH_TOP"};
    auto index = static_cast<std::int32_t>(level);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    // A value outside the table is written as its number, so 7 becomes "7".
    return std::to_string(index);
}

GPUTYPE DeviceTier::Vendor(std::string_view vendorText) {
    // Matching is case-sensitive, and the first table entry found anywhere in the text wins.
    for (const auto& [name, type] : kVendors) {
        if (Has(vendorText, name)) {
            return type;
        }
    }
    return GPUTYPE::GPU_UNKNOWN;
}

std::int32_t DeviceTier::FirstNumber(std::string_view text) {
    std::string_view digits = FirstDigitRun(text);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both an empty run and a number too large for 32 bits end up as 0.
    return error == std::errc() ? value : 0;
}

std::int32_t DeviceTier::FirstDigit(std::string_view text) {
    std::string_view digits = FirstDigitRun(text);
    // Only the leading digit counts, so "12" gives 1.
    return digits.empty() ? 0 : digits.front() - '0';
}

RESOLUTION_LEVEL DeviceTier::Android(GPUTYPE vendor, std::string_view gpuName,
                                     std::int32_t systemVersion) {
    using L = RESOLUTION_LEVEL;
    // A name without digits gives model 0, which falls below every numeric threshold here.
    const std::int32_t model = FirstNumber(gpuName);
    switch (vendor) {
        case GPUTYPE::GPU_UNKNOWN:
        case GPUTYPE::GPU_APPLE:
        case GPUTYPE::GPU_APPLE_AX:
            return L::MIDDLE;
        case GPUTYPE::GPU_IMAGINATION_TECHNOLOGIES:
            // Model 6431 on system 8 is HIGH, but on system 7 it drops through to MIDDLE.
            if (model >= 6431 && systemVersion > 7) {
                return L::HIGH;
            }
            return model > 6200 ? L::MIDDLE : L::LOW;
        case GPUTYPE::GPU_NVIDIA:
            // X1 and K1 must be matched by name, because their number is read as 1 and would
            // otherwise give LOW.
            if (Has(gpuName, "X1") || model > 3 || Has(gpuName, "K1")) {
                return L::HIGH;
            }
            return model > 1 ? L::MIDDLE : L::LOW;
        case GPUTYPE::GPU_ARM:
            // The families number their models differently, so they are told apart before
            // comparing: G71 is MIDDLE and G72 HIGH, while T760 is MIDDLE and T759 LOW.
            if (Has(gpuName, "Mali-G")) {
                return model < 72 ? L::MIDDLE : L::HIGH;
            }
            if (Has(gpuName, "Mali-T")) {
                return model > 759 ? L::MIDDLE : L::LOW;
            }
            return model > 859 ? L::HIGH : model > 759 ? L::MIDDLE : L::LOW;
        case GPUTYPE::GPU_QUALCOMM:
            // 540 and up is HIGH, 420 to 539 MIDDLE, the rest LOW.
            return model > 539 ? L::HIGH : model > 419 ? L::MIDDLE : L::LOW;
        case GPUTYPE::GPU_IMMERSION:
            return model > 16 ? L::MIDDLE : L::LOW;
        case GPUTYPE::GPU_VIVANTE:
            if (model >= 7001 && systemVersion > 7) {
                return L::HIGH;
            }
            // Reached by models from 7001 only when the system version is 7 or lower.
            return model > 7000 ? L::MIDDLE : L::LOW;
        case GPUTYPE::GPU_BROADCOM:
            return L::LOW;
    }
    // Catches a vendor value that no case handles.
    return L::MIDDLE;
}

RESOLUTION_LEVEL DeviceTier::IOS(GPUTYPE vendor, std::int32_t model) {
    // Apple chips are the only ones graded here; any other vendor, unknown included, gets LOW,
    // whereas Android gives an unknown one MIDDLE.
    if (vendor != GPUTYPE::GPU_APPLE && vendor != GPUTYPE::GPU_APPLE_AX) {
        return RESOLUTION_LEVEL::LOW;
    }
    if (model > 9) {
        return RESOLUTION_LEVEL::HIGH;
    }
    // Models 8 and 9 land here as MIDDLE; 10 and up have already returned HIGH.
    return model >= 8 ? RESOLUTION_LEVEL::MIDDLE : RESOLUTION_LEVEL::LOW;
}

}  // namespace Dorva
