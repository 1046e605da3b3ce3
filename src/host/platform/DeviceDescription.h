#pragma once
// What the running client tells scripts about the device: model, graphics, system, memory,
// identity, processors, battery, screen, language, network, motion sensor and platform.
//
// `FromMachine` reads this machine; a device file (JSON, see docs/device-files.md) then replaces
// what it names, which is how a run poses as a given phone. Graphics texts that are still empty
// once a drawing context exists are filled in from it by `DeviceInfo`.
#include "base/math/Rect.h"
#include "base/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orrin {

/// Numbered as scripts receive them.
enum class Platform {
    Android = 0,
    IOS = 1,
    WindowsPlayer = 2,
    WindowsEditor = 3,
    MacPlayer = 4,
    MacEditor = 5,
    LinuxPlayer = 6,
    LinuxEditor = 7,
};

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

enum class NetworkReachability { NotReachable = 0, CarrierDataNetwork = 1, LocalAreaNetwork = 2 };

enum class SystemLanguage {
    Unknown = 0,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

std::string_view PlatformName(Platform platform);
std::string_view SystemLanguageName(SystemLanguage language);
/// The language of a locale name such as "zh_CN.UTF-8", "zh-Hant" or "en_GB".
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

struct DeviceDescription {
    std::string deviceModel;
    std::string deviceName;
    /// Stays the same for this device from run to run.
    std::string deviceUniqueIdentifier;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    /// MHz; 0 when unknown.
    int processorFrequency = 0;
    /// MB.
    int systemMemorySize = 0;
    /// 0 to 1; -1 when there is no battery or it cannot be read.
    float batteryLevel = -1.0f;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    /// Pixels; 0 means the size of the window.
    int screenWidth = 0;
    int screenHeight = 0;
    /// Dots per inch; 0 means unknown.
    float dpi = 0.0f;
    /// The part of the screen free of notches and rounded corners; absent means all of it.
    std::optional<Rect> safeArea;
    int notchHeight = 0;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::LocalAreaNetwork;
    Platform platform = Platform::Android;
    /// The gravity the gyroscope reports, in g; absent when the device has no gyroscope.
    std::optional<Vector3> gravity;

    static DeviceDescription FromMachine();
    /// `base` with the fields the JSON text names replaced. Throws `Error(Format)` with one line
    /// naming `source` and the field for malformed text, an unknown field or a wrong value.
    static DeviceDescription FromJson(std::string_view text, std::string_view source,
                                      DeviceDescription base);
    /// As `FromJson` with the file's text; an unreadable file throws `Error(IO)`.
    static DeviceDescription FromFile(const std::string& path, DeviceDescription base);
};

}  // namespace Orrin
