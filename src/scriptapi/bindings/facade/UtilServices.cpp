#include "scriptapi/bindings/facade/UtilServices.h"

#include "base/Error.h"
#include "base/Value.h"
#include "base/text/Utf.h"
#include "core/assets/Assets.h"
#include "core/net/LuaDownloader.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaDLL.h"
#include "core/script/LuaManager.h"
#include "core/storage/FileHelper.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Input.h"
#include "host/platform/Log.h"
#include "host/platform/Vibration.h"
#include "lua/Lua.h"
#include "lua/Stack.h"
#include "services/AFSDK.h"
#include "services/DorvaSDKUtil.h"

namespace Dorva {

namespace {

/// Text of a byte-order-marked encoding as UTF-8; bytes after the last whole unit are dropped.
std::string DecodeUnits(const UtilServices::Bytes& bytes, std::size_t from, int width, bool big) {
    std::u16string units;
    std::string out;
    for (std::size_t at = from; at + width <= bytes.size(); at += width) {
        std::uint32_t unit = 0;
        for (int k = 0; k < width; ++k) {
            std::uint32_t byte = bytes[at + (big ? k : width - 1 - k)];
            unit = (unit << 8) | byte;
        }
        if (width == 2) {
            units.push_back(static_cast<char16_t>(unit));
        } else {
            Orrin::Utf::Append(out, unit <= 0x10FFFF ? char32_t(unit) : char32_t(0xFFFD));
        }
    }
    return width == 2 ? Orrin::Utf::ToUtf8(units) : out;
}

std::string DecodeMarked(const UtilServices::Bytes& b) {
    auto starts = [&](std::initializer_list<int> mark) {
        std::size_t i = 0;
        for (int byte : mark) {
            if (i >= b.size() || b[i] != byte) {
                return false;
            }
            ++i;
        }
        return true;
    };
    if (starts({0xFF, 0xFE, 0x00, 0x00})) {
        return DecodeUnits(b, 4, 4, false);
    }
    if (starts({0x00, 0x00, 0xFE, 0xFF})) {
        return DecodeUnits(b, 4, 4, true);
    }
    if (starts({0xFF, 0xFE})) {
        return DecodeUnits(b, 2, 2, false);
    }
    if (starts({0xFE, 0xFF})) {
        return DecodeUnits(b, 2, 2, true);
    }
    std::size_t from = starts({0xEF, 0xBB, 0xBF}) ? 3 : 0;
    return Orrin::Utf::Sanitize(
        std::string_view(reinterpret_cast<const char*>(b.data()) + from, b.size() - from));
}

std::optional<std::string> DigestLine(const std::optional<std::string>& content,
                                      std::string_view prefix) {
    if (!content) {
        return std::nullopt;
    }
    std::string_view text = *content;
    while (true) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.substr(0, prefix.size()) == prefix && line.size() - prefix.size() > 1) {
            return std::string(line.substr(prefix.size()));
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::optional<UtilServices::Bytes> UtilServices::LoadBytes(std::string_view path) {
    std::string asset = "Lua/" + std::string(path) + ".bytes";
    std::optional<Bytes> bytes = Assets::LoadBytes(asset);
    if (!bytes) {
        Orrin::Log::Info("LoadDescText error: " + asset);
        return std::nullopt;
    }
    std::optional<Bytes> plain = LuaManager::DecryptData(*bytes);
    Orrin::Log::Info("LoadDescText ok:" + asset);
    return plain;
}

std::vector<std::string> UtilServices::LoadDescText(std::string_view path) {
    std::optional<Bytes> bytes = LoadBytes(path);
    return bytes ? Lines(*bytes) : std::vector<std::string>();
}

std::vector<std::string> UtilServices::Lines(const Bytes& bytes) {
    std::string text = DecodeMarked(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') {
            lines.push_back(text.substr(start, at - start));
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
            start = at + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

std::optional<std::string> UtilServices::GetFile(const std::string& path) {
    std::optional<Bytes> bytes = LuaDLL::GetFileData(path, 0);
    if (!bytes) {
        return std::nullopt;
    }
    return Orrin::Utf::Sanitize(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string UtilServices::Md5Sum(std::string_view strToEncrypt) {
    return FileHelper::Md5Hex(strToEncrypt);
}

std::optional<std::string> UtilServices::GetIndexMd5(const std::optional<std::string>& content) {
    return DigestLine(content, "#indexmd5,");
}

std::optional<std::string> UtilServices::GetPatchMd5(const std::optional<std::string>& content) {
    return DigestLine(content, "#patchmd5,");
}

void UtilServices::SendHttpData(std::string url, const std::optional<std::string>& data,
                                HttpTextCallback callBack) {
    HelpHttp::GetInstance().GetHttpData(std::move(url), data, std::move(callBack));
}

void UtilServices::GetHttp(std::string url, HttpTextCallback callBack,
                           HttpTextCallback errorCallBack) {
    HelpHttp::GetInstance().GetHttp(std::move(url), std::move(callBack), std::move(errorCallBack));
}

void UtilServices::PostHttpJsonData(std::string url, std::string_view data,
                                    HttpTextCallback callBack,
                                    const std::optional<std::string>& signKey) {
    HelpHttp::GetInstance().PostHttpJsonData(std::move(url), data, std::move(callBack),
                                             signKey.value_or(std::string()));
}

void UtilServices::CallLuaMethod(std::string_view luaName, std::string_view method,
                                 const std::vector<Orrin::Value>& args) {
    Lua::Table table = DorvaLua::GetTable(luaName);
    if (!table) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "no global script table is named '" + std::string(luaName) + "'");
    }
    DorvaLua::CallMethod(table, method, args);
}

std::string UtilServices::GetDeviceId() {
    return Orrin::DeviceInfo::current().deviceUniqueIdentifier;
}

float UtilServices::GetBatteryLevel() {
    return Orrin::DeviceInfo::current().batteryLevel;
}

Orrin::Vector2 UtilServices::GetGyroAttitude() {
    const auto& gravity = Orrin::DeviceInfo::current().gravity;
    return gravity ? Orrin::Vector2{gravity->x, gravity->y} : Orrin::Vector2{0, 0};
}

bool UtilServices::KeyBoardVisible() {
    return Orrin::Input::keyboardVisible();
}

void UtilServices::ShowPhoneVibrate() {
    Orrin::Vibration::Vibrate();
}

void UtilServices::SendDeviceInfo(std::int32_t renderLevel) {
    const Orrin::DeviceDescription& device = Orrin::DeviceInfo::current();
    std::string level = std::to_string(renderLevel);
    ::AFSDK::trackEvent(std::string("deviceModel"), device.deviceModel);
    ::AFSDK::trackEvent(std::string("deviceLevel"), level);
    ::AFSDK::TextMap info{
        {"deviceLevel", level},
        {"deviceModel", device.deviceModel},
        {"processorType", External::DorvaSDKUtil::GetCpuInfo().value_or(std::string())},
        {"processorCount", std::to_string(device.processorCount)},
        {"processorFrequency", std::to_string(device.processorFrequency)},
        {"systemMemorySize", std::to_string(device.systemMemorySize)},
        {"graphicsDeviceVendor", device.graphicsDeviceVendor},
        {"graphicsDeviceName", device.graphicsDeviceName},
        {"operatingSystem", device.operatingSystem},
    };
    ::AFSDK::trackRichEvent(std::string("detailInfo"), info);
}

void UtilServices::RuntimeGC() {
    if (lua_State* state = DorvaLua::G()) {
        lua_gc(state, LUA_GCCOLLECT, 0);
    }
}

}  // namespace Dorva
