#include "presentation/render/ResolutionManager.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Log.h"
#include "host/platform/Screen.h"
#include "presentation/render/DeviceTier.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dorva {

namespace {

struct ResolutionState {
    Orrin::Event<ChangeDelegate> changed;
    std::shared_ptr<ResolutionManager> instance;
};

ResolutionState& State() {
    return Orrin::Services::Get<ResolutionState>();
}

struct SizeStep {
    std::int32_t atLeast;
    std::int32_t width;
    std::int32_t height;
};
constexpr SizeStep kSizeSteps[] = {
    {1600, 1600, 900}, {1534, 1534, 860}, {1467, 1467, 825}, {1400, 1400, 787}, {1334, 1334, 750},
    {1267, 1267, 712}, {1200, 1200, 675}, {1134, 1134, 638}, {1067, 1067, 600}, {1000, 1000, 562},
};

/// Truncates toward zero into the int32 range; not-a-number gives 0.
std::int32_t ToPixels(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? 0
               : value > 0       ? std::numeric_limits<std::int32_t>::max()
                                 : std::numeric_limits<std::int32_t>::min();
    }
    value = std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                       double(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(value);
}

const Orrin::DeviceDescription& Device() {
    return Orrin::DeviceInfo::current();
}

}  // namespace

ResolutionManager::ResolutionManager()
    : m_origScreenWidth(Orrin::Screen::width()), m_origScreenHeight(Orrin::Screen::height()) {
    m_curResolution = {float(m_origScreenWidth), float(m_origScreenHeight)};
}

const std::shared_ptr<ResolutionManager>& ResolutionManager::GetInstance() {
    ResolutionState& state = State();
    if (!state.instance) {
        state.instance = std::make_shared<ResolutionManager>();
    }
    return state.instance;
}

Orrin::Event<ChangeDelegate>& ResolutionManager::chanelCalllBack() {
    return State().changed;
}

void ResolutionManager::SetResolutionConfig(const std::vector<float>* low,
                                            const std::vector<float>* middle,
                                            const std::vector<float>* high,
                                            const std::vector<float>* highTop) {
    auto copy = [](const std::vector<float>* from, ScaleTable& to) {
        if (from && from->size() == to.size()) {
            std::copy(from->begin(), from->end(), to.begin());
        }
    };
    copy(low, m_lowConfig);
    copy(middle, m_midConfig);
    copy(high, m_highConfig);
    copy(highTop, m_highTopConfig);
}

const ResolutionManager::ScaleTable& ResolutionManager::scaleTable(RESOLUTION_LEVEL tier) const {
    switch (tier) {
        case RESOLUTION_LEVEL::LOW:
            return m_lowConfig;
        case RESOLUTION_LEVEL::MIDDLE:
        case RESOLUTION_LEVEL::MIDDLE_TOP:
            return m_midConfig;
        case RESOLUTION_LEVEL::HIGH:
            return m_highConfig;
        default:
            return m_highTopConfig;
    }
}

const ResolutionManager::ScaleTable& ResolutionManager::GetScaleConfig() const {
    Orrin::Log::Info("renderLevel:" + ResolutionLevelName(m_renderLevel));
    return scaleTable(m_renderLevel);
}

Orrin::Vector2 ResolutionManager::SetScreenResolution(RESOLUTION_LEVEL level) {
    m_curLevel = level;
    const ScaleTable& scales = GetScaleConfig();
    // The tables have entries for LOW to HIGH only: HIGH_TOP and beyond take HIGH's, a level
    // below LOW takes LOW's.
    auto index = static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(level), 0,
                                                     static_cast<std::int32_t>(scales.size()) - 1));
    float scale = scales[index];
    return adjustResolution(ToPixels(double(m_origScreenWidth) * scale),
                            ToPixels(double(m_origScreenHeight) * scale));
}

Orrin::Vector2 ResolutionManager::calcResolutionList() const {
    for (const SizeStep& step : kSizeSteps) {
        if (m_origScreenWidth >= step.atLeast) {
            return {float(step.width), float(step.height)};
        }
    }
    return {float(m_origScreenWidth), float(m_origScreenHeight)};
}

Orrin::Vector2 ResolutionManager::adjustResolution(std::int32_t targetWidth,
                                                   std::int32_t targetHeight) const {
    if (targetWidth >= min_width) {
        return {float(targetWidth), float(targetHeight)};
    }
    std::int32_t width = std::min(min_width, max_width);
    // A screen that reported no height keeps the target's height rather than dividing by zero.
    if (m_origScreenWidth <= 0 || m_origScreenHeight <= 0) {
        return {float(width), float(targetHeight)};
    }
    float aspect = float(m_origScreenWidth) / float(m_origScreenHeight);
    return {float(width), float(ToPixels(std::floor(float(width) / aspect)))};
}

Orrin::Vector2 ResolutionManager::GetTargetResolution(std::int32_t level) const {
    switch (static_cast<RESOLUTION_LEVEL>(level)) {
        case RESOLUTION_LEVEL::MIDDLE: {
            Orrin::Vector2 step = calcResolutionList();
            return adjustResolution(ToPixels(step.x), ToPixels(step.y));
        }
        case RESOLUTION_LEVEL::HIGH:
            return {float(m_origScreenWidth), float(m_origScreenHeight)};
        default:
            return {float(ToPixels(double(m_origScreenWidth) * LOW_RES_SCALE)),
                    float(ToPixels(double(m_origScreenHeight) * LOW_RES_SCALE))};
    }
}

void ResolutionManager::setResolution(std::int32_t width, std::int32_t height) {
    // No screen or render texture can take such a size; a script's slip must not stop the game.
    if (width <= 0 || height <= 0) {
        Orrin::Log::Warning(fmt::format(
            "setResolution({}, {}) ignored: a render size must be positive", width, height));
        return;
    }
    if (width != Orrin::Screen::width() || height != Orrin::Screen::height()) {
        Orrin::Screen::SetResolution(width, height, Orrin::Screen::fullScreen());
    }
    m_curResolution = {float(width), float(height)};
    chanelCalllBack().Raise(width, height);
}

GPUTYPE ResolutionManager::getGPUVendor() const {
    return DeviceTier::Vendor(Device().graphicsDeviceVendor);
}

std::int32_t ResolutionManager::getGPUModel() const {
    return DeviceTier::FirstNumber(Device().graphicsDeviceName);
}

std::int32_t ResolutionManager::getSystemVersion() const {
    return DeviceTier::FirstDigit(Device().operatingSystem);
}

RESOLUTION_LEVEL ResolutionManager::getAndroidLevel() const {
    const Orrin::DeviceDescription& device = Device();
    return DeviceTier::Android(DeviceTier::Vendor(device.graphicsDeviceVendor),
                               device.graphicsDeviceName,
                               DeviceTier::FirstNumber(device.operatingSystem));
}

RESOLUTION_LEVEL ResolutionManager::getIOSLevel() const {
    return DeviceTier::IOS(getGPUVendor(), getGPUModel());
}

std::string ResolutionManager::GetSysInfo() const {
    const Orrin::DeviceDescription& device = Device();
    Orrin::Rect area = Orrin::Screen::safeArea();
    return fmt::format(
        "{} {}  {}  {}\n{}  {}   \n{}  {}\nscreen: {}x{} (x:{:.2f}, y:{:.2f}, "
        "width:{:.2f}, height:{:.2f})",
        ResolutionLevelName(m_renderLevel), device.deviceModel, device.processorCount,
        device.processorFrequency, device.systemMemorySize, device.operatingSystem,
        device.graphicsDeviceVendor, device.graphicsDeviceName, Orrin::Screen::width(),
        Orrin::Screen::height(), area.x, area.y, area.width, area.height);
}

}  // namespace Dorva
