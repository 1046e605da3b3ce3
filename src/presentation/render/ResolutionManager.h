#pragma once
// The one place that knows the device's native screen size, sorts the device into a render tier
// from its graphics processor and system, keeps the per-tier scale tables and target render
// sizes, and applies a render resolution while telling the components that listen.
//
// Made by the first `GetInstance` of the running host and kept until it shuts down; the native
// size is measured once, when it is made. Making one classifies nothing: tiers are worked out
// only when asked for. Main thread only.
#include "base/Callback.h"
#include "base/math/Vector2.h"
#include "presentation/render/GPUTYPE.h"
#include "presentation/render/RESOLUTION_LEVEL.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Dorva {

/// Raised with the new render size.
struct ChangeDelegate
    : Orrin::Callback<ChangeDelegate, void(std::int32_t width, std::int32_t height)> {
    using Callback::Callback;
};

class ResolutionManager {
public:
    using ScaleTable = std::array<float, 4>;

    static constexpr float LOW_RES_SCALE = 0.8f;
    static constexpr float MID_RES_SCALE = 0.9f;

    /// Reads the screen size now.
    ResolutionManager();

    /// The running host's manager, made at first use.
    static const std::shared_ptr<ResolutionManager>& GetInstance();
    /// The resolution-change callback; render-screen cameras add and remove their handlers.
    static Orrin::Event<ChangeDelegate>& chanelCalllBack();

    std::int32_t GetWidth() const { return m_origScreenWidth; }
    std::int32_t GetHeight() const { return m_origScreenHeight; }

    /// Any value is kept; a value outside the enumeration picks the last scale table.
    void SetRenderLevel(std::int32_t level) {
        m_renderLevel = static_cast<RESOLUTION_LEVEL>(level);
    }
    RESOLUTION_LEVEL getRenderLevel() const { return m_renderLevel; }
    void AutoResolution() { SetScreenResolution(m_renderLevel); }

    /// Copies each given table that holds exactly four entries; null or other lengths leave
    /// their table as it is.
    void SetResolutionConfig(const std::vector<float>* low, const std::vector<float>* middle,
                             const std::vector<float>* high, const std::vector<float>* highTop);
    const ScaleTable& scaleTable(RESOLUTION_LEVEL tier) const;

    /// Records the level and writes the tier's log line. The size it works out is returned and
    /// not applied: sizes are applied only through `setResolution`.
    Orrin::Vector2 SetScreenResolution(RESOLUTION_LEVEL level);
    Orrin::Vector2 SetScreenResolution(std::int32_t level) {
        return SetScreenResolution(static_cast<RESOLUTION_LEVEL>(level));
    }
    Orrin::Vector2 GetCurResolution() const { return m_curResolution; }
    std::int32_t GetCurLevel() const { return static_cast<std::int32_t>(m_curLevel); }

    /// MIDDLE: the 16:9 size step of the native width, widened to `min_width`; HIGH: the native
    /// size; any other level: 0.8 of the native size.
    Orrin::Vector2 GetTargetResolution(std::int32_t level) const;

    /// Sets the screen's render size when it differs from the current one, records it, and
    /// raises the change callback in every case. A size that is not positive is logged as a
    /// warning and changes nothing, the callback included.
    void setResolution(std::int32_t width, std::int32_t height);

    GPUTYPE getGPUVendor() const;
    std::int32_t getGPUModel() const;
    /// The first digit of the system's first number, as scripts have always read it ("10" gives
    /// 1); the tiers use the whole number.
    std::int32_t getSystemVersion() const;
    RESOLUTION_LEVEL getAndroidLevel() const;
    RESOLUTION_LEVEL getIOSLevel() const;
    RESOLUTION_LEVEL getPcMacDeviceLevel() const { return RESOLUTION_LEVEL::HIGH; }
    /// A few lines about the device, for reports.
    std::string GetSysInfo() const;

    std::int32_t min_width = 1024;
    std::int32_t max_width = 1920;

private:
    /// The table of the device tier; logs the tier.
    const ScaleTable& GetScaleConfig() const;
    Orrin::Vector2 calcResolutionList() const;
    Orrin::Vector2 adjustResolution(std::int32_t targetWidth, std::int32_t targetHeight) const;

    std::int32_t m_origScreenWidth = 1334;
    std::int32_t m_origScreenHeight = 750;
    Orrin::Vector2 m_curResolution{1, 1};
    RESOLUTION_LEVEL m_curLevel = RESOLUTION_LEVEL::MIDDLE;
    RESOLUTION_LEVEL m_renderLevel = RESOLUTION_LEVEL::MIDDLE;
    ScaleTable m_lowConfig{0.78f, 0.84f, 0.90f, 0.90f};
    ScaleTable m_midConfig{0.8f, 0.9f, 1.0f, 1.0f};
    ScaleTable m_highConfig{0.8f, 0.9f, 1.0f, 1.0f};
    ScaleTable m_highTopConfig{0.8f, 0.9f, 1.0f, 1.0f};
};

}  // namespace Dorva
