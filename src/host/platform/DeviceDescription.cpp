#include "host/platform/DeviceDescription.h"

#include "base/Error.h"

#include <sys/utsname.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace Orrin {

namespace {

using Json = nlohmann::json;

constexpr std::pair<Platform, std::string_view> kPlatforms[] = {
    {Platform::Android, "Android"},
    {Platform::IOS, "IOS"},
    {Platform::WindowsPlayer, "WindowsPlayer"},
    {Platform::WindowsEditor, "WindowsEditor"},
    {Platform::MacPlayer, "MacPlayer"},
    {Platform::MacEditor, "MacEditor"},
    {Platform::LinuxPlayer, "LinuxPlayer"},
    {Platform::LinuxEditor, "LinuxEditor"},
};

constexpr std::pair<BatteryStatus, std::string_view> kBatteryStates[] = {
    {BatteryStatus::Unknown, "Unknown"},
    {BatteryStatus::Charging, "Charging"},
    {BatteryStatus::Discharging, "Discharging"},
    {BatteryStatus::NotCharging, "NotCharging"},
    {BatteryStatus::Full, "Full"},
};

constexpr std::pair<NetworkReachability, std::string_view> kReachability[] = {
    {NetworkReachability::NotReachable, "NotReachable"},
    {NetworkReachability::CarrierDataNetwork, "CarrierDataNetwork"},
    {NetworkReachability::LocalAreaNetwork, "LocalAreaNetwork"},
};

// Language names with the locale prefixes that select them; Chinese is told apart by region
// or script below.
struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};
constexpr LanguageEntry kLanguages[] = {
    {SystemLanguage::Unknown, "Unknown", ""},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
};

template <class E, std::size_t N>
std::string_view NameOf(const std::pair<E, std::string_view> (&table)[N], E value) {
    for (const auto& [entry, name] : table) {
        if (entry == value) {
            return name;
        }
    }
    return {};
}

std::string Trim(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::string ReadLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trim(line);
}

// The value after "key:" on the first line of a "key: value" file that starts with `key`.
std::string ReadField(const std::string& path, std::string_view key) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with(key)) {
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                return Trim(line.substr(colon + 1));
            }
        }
    }
    return {};
}

std::string OsReleaseName() {
    std::ifstream file("/etc/os-release");
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("PRETTY_NAME=")) {
            std::string value = line.substr(12);
            std::erase(value, '"');
            return value;
        }
    }
    return {};
}

int ToInt(const std::string& text, int fallback) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? fallback : static_cast<int>(value);
}

void ReadBattery(DeviceDescription& device) {
    for (const char* name : {"BAT0", "BAT1", "battery"}) {
        std::string folder = std::string("/sys/class/power_supply/") + name;
        std::string capacity = ReadLine(folder + "/capacity");
        if (capacity.empty()) {
            continue;
        }
        device.batteryLevel = std::clamp(ToInt(capacity, -100), -100, 100) / 100.0f;
        std::string status = ReadLine(folder + "/status");
        device.batteryStatus = status == "Charging"       ? BatteryStatus::Charging
                               : status == "Discharging"  ? BatteryStatus::Discharging
                               : status == "Not charging" ? BatteryStatus::NotCharging
                               : status == "Full"         ? BatteryStatus::Full
                                                          : BatteryStatus::Unknown;
        return;
    }
}

std::string LocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return {};
}

// Reading a device file: every field is checked for its type and named in the error.
class FieldReader {
public:
    FieldReader(std::string_view source, const Json& json) : m_source(source), m_json(json) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        Throw(ErrorKind::Format, m_source + ": field '" + field + "' " + problem);
    }

    void Text(const char* field, std::string& out) const {
        if (const Json* value = Find(field)) {
            if (!value->is_string()) {
                Fail(field, "must be a text");
            }
            out = value->get<std::string>();
        }
    }
    void Int(const char* field, int& out, int min) const {
        if (const Json* value = Find(field)) {
            if (!value->is_number_integer() || value->get<long long>() < min ||
                value->get<long long>() > 1'000'000'000) {
                Fail(field, "must be a whole number of at least " + std::to_string(min));
            }
            out = value->get<int>();
        }
    }
    void Float(const char* field, float& out, float min, float max) const {
        if (const Json* value = Find(field)) {
            if (!value->is_number() || value->get<double>() < min || value->get<double>() > max) {
                Fail(field, "must be a number from " + Number(min) + " to " + Number(max));
            }
            out = value->get<float>();
        }
    }
    template <class E, std::size_t N>
    void Named(const char* field, E& out, const std::pair<E, std::string_view> (&table)[N]) const {
        if (const Json* value = Find(field)) {
            if (value->is_string()) {
                for (const auto& [entry, name] : table) {
                    if (name == value->get<std::string>()) {
                        out = entry;
                        return;
                    }
                }
            }
            std::string expected;
            for (const auto& [entry, name] : table) {
                expected += (expected.empty() ? "" : ", ") + std::string(name);
            }
            Fail(field, "must be one of " + expected);
        }
    }
    void Language(const char* field, SystemLanguage& out) const {
        if (const Json* value = Find(field)) {
            if (value->is_string()) {
                for (const LanguageEntry& entry : kLanguages) {
                    if (entry.name == value->get<std::string>()) {
                        out = entry.language;
                        return;
                    }
                }
            }
            Fail(field, "must be a language name such as English or ChineseSimplified");
        }
    }
    void Area(const char* field, std::optional<Rect>& out) const {
        if (const Json* value = Find(field)) {
            bool ok = value->is_array() && value->size() == 4 &&
                      std::all_of(value->begin(), value->end(),
                                  [](const Json& v) { return v.is_number(); });
            if (!ok || (*value)[2].get<double>() < 0 || (*value)[3].get<double>() < 0) {
                Fail(field, "must be [x, y, width, height] with a width and height of 0 or more");
            }
            out = Rect{(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
                       (*value)[3].get<float>()};
        }
    }

    void Vector(const char* field, std::optional<Vector3>& out) const {
        if (const Json* value = Find(field)) {
            bool ok = value->is_array() && value->size() == 3 &&
                      std::all_of(value->begin(), value->end(),
                                  [](const Json& v) { return v.is_number(); });
            if (!ok) {
                Fail(field, "must be [x, y, z]");
            }
            out = Vector3{(*value)[0].get<float>(), (*value)[1].get<float>(),
                          (*value)[2].get<float>()};
        }
    }

private:
    const Json* Find(const char* field) const {
        auto it = m_json.find(field);
        return it == m_json.end() ? nullptr : &*it;
    }
    static std::string Number(float value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    std::string m_source;
    const Json& m_json;
};

constexpr std::string_view kFields[] = {
    "deviceModel",
    "deviceName",
    "deviceUniqueIdentifier",
    "graphicsDeviceName",
    "graphicsDeviceVendor",
    "graphicsDeviceVersion",
    "operatingSystem",
    "processorType",
    "processorCount",
    "processorFrequency",
    "systemMemorySize",
    "batteryLevel",
    "batteryStatus",
    "screenWidth",
    "screenHeight",
    "dpi",
    "safeArea",
    "notchHeight",
    "systemLanguage",
    "internetReachability",
    "platform",
    "gravity",
};

}  // namespace

std::string_view PlatformName(Platform platform) {
    return NameOf(kPlatforms, platform);
}

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.language == language) {
            return entry.name;
        }
    }
    return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale.substr(0, locale.find_first_of("_-.@"))) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "zh") {
        std::string_view rest = locale.substr(std::min(locale.size(), std::size_t{2}));
        for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
            if (rest.find(traditional) != std::string_view::npos) {
                return SystemLanguage::ChineseTraditional;
            }
        }
        return rest.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
    }
    if (code == "no" || code == "nn") {
        return SystemLanguage::Norwegian;
    }
    if (code == "iw") {
        return SystemLanguage::Hebrew;
    }
    for (const LanguageEntry& entry : kLanguages) {
        if (!entry.code.empty() && entry.code == code) {
            return entry.language;
        }
    }
    return code.empty() || code == "c" || code == "posix" ? SystemLanguage::English
                                                          : SystemLanguage::Unknown;
}

DeviceDescription DeviceDescription::FromMachine() {
    DeviceDescription device;
    device.deviceModel = ReadLine("/sys/class/dmi/id/product_name");
    if (device.deviceModel.empty()) {
        device.deviceModel = "PC";
    }
    device.deviceUniqueIdentifier = ReadLine("/etc/machine-id");
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) == 0) {
        device.deviceName = host.data();
    }
    utsname system{};
    if (uname(&system) == 0) {
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
        std::string release = OsReleaseName();
        if (!release.empty()) {
            device.operatingSystem += " / " + release;
        }
    }
    device.processorType = ReadField("/proc/cpuinfo", "model name");
    device.processorCount = std::max(1u, std::thread::hardware_concurrency());
    int maxKHz = ToInt(ReadLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), 0);
    device.processorFrequency =
        maxKHz > 0 ? maxKHz / 1000 : ToInt(ReadField("/proc/cpuinfo", "cpu MHz"), 0);
    device.systemMemorySize = ToInt(ReadField("/proc/meminfo", "MemTotal"), 0) / 1024;
    ReadBattery(device);
    device.systemLanguage = SystemLanguageFromLocale(LocaleName());
    return device;
}

DeviceDescription DeviceDescription::FromJson(std::string_view text, std::string_view source,
                                              DeviceDescription base) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's message starts with its own tag; the position (of a syntax error) and
        // the reason follow it. A number too large for a double is refused the same way.
        std::string what = error.what();
        std::size_t at = what.find("] ");
        Throw(ErrorKind::Format, std::string(source) + ": not valid JSON: " +
                                     (at == std::string::npos ? what : what.substr(at + 2)));
    }
    if (!json.is_object()) {
        Throw(ErrorKind::Format, std::string(source) + ": expected a JSON object of device fields");
    }
    for (const auto& [key, value] : json.items()) {
        if (std::find(std::begin(kFields), std::end(kFields), key) == std::end(kFields)) {
            Throw(ErrorKind::Format, std::string(source) + ": unknown field '" + key + "'");
        }
    }
    FieldReader read(source, json);
    DeviceDescription& d = base;
    read.Text("deviceModel", d.deviceModel);
    read.Text("deviceName", d.deviceName);
    read.Text("deviceUniqueIdentifier", d.deviceUniqueIdentifier);
    read.Text("graphicsDeviceName", d.graphicsDeviceName);
    read.Text("graphicsDeviceVendor", d.graphicsDeviceVendor);
    read.Text("graphicsDeviceVersion", d.graphicsDeviceVersion);
    read.Text("operatingSystem", d.operatingSystem);
    read.Text("processorType", d.processorType);
    read.Int("processorCount", d.processorCount, 1);
    read.Int("processorFrequency", d.processorFrequency, 0);
    read.Int("systemMemorySize", d.systemMemorySize, 0);
    read.Float("batteryLevel", d.batteryLevel, -1.0f, 1.0f);
    read.Named("batteryStatus", d.batteryStatus, kBatteryStates);
    read.Int("screenWidth", d.screenWidth, 0);
    read.Int("screenHeight", d.screenHeight, 0);
    read.Float("dpi", d.dpi, 0.0f, 10000.0f);
    read.Area("safeArea", d.safeArea);
    read.Int("notchHeight", d.notchHeight, 0);
    read.Language("systemLanguage", d.systemLanguage);
    read.Named("internetReachability", d.internetReachability, kReachability);
    read.Named("platform", d.platform, kPlatforms);
    read.Vector("gravity", d.gravity);
    return base;
}

DeviceDescription DeviceDescription::FromFile(const std::string& path, DeviceDescription base) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Throw(ErrorKind::IO, path + ": cannot read the device file");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return FromJson(text.str(), path, std::move(base));
}

}  // namespace Orrin
