#pragma once
// The utility facade's reach outside the scene: script data and text files through the
// catalogue and the native library, digests and digest lines, HTTP through the framework's
// helper, calls of script tables by name, device state and the device report.
#include "base/math/Vector2.h"
#include "core/net/HelpHttp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {
class Value;
}

namespace Dorva {

class UtilServices {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The script data "Lua/" + path + ".bytes", unwrapped; none when it is missing or has
    /// fewer than 5 bytes. Either way a line says what was read.
    static std::optional<Bytes> LoadBytes(std::string_view path);
    /// The lines of `LoadBytes`, decoded by their byte-order mark (UTF-8 without one).
    static std::vector<std::string> LoadDescText(std::string_view path);
    /// The lines of a text; "\n", "\r" and "\r\n" end a line, and a last end adds none.
    static std::vector<std::string> Lines(const Bytes& bytes);
    /// A file's bytes as stored, as text; none when there is no such file.
    static std::optional<std::string> GetFile(const std::string& path);

    static std::string Md5Sum(std::string_view strToEncrypt);
    /// The first value longer than one character of a "#indexmd5," line.
    static std::optional<std::string> GetIndexMd5(const std::optional<std::string>& content);
    static std::optional<std::string> GetPatchMd5(const std::optional<std::string>& content);

    static void SendHttpData(std::string url, const std::optional<std::string>& data,
                             HttpTextCallback callBack);
    static void GetHttp(std::string url, HttpTextCallback callBack, HttpTextCallback errorCallBack);
    static void PostHttpJsonData(std::string url, std::string_view data, HttpTextCallback callBack,
                                 const std::optional<std::string>& signKey);
    /// Calls `method` of the global table `luaName`; a missing table or function throws.
    static void CallLuaMethod(std::string_view luaName, std::string_view method,
                              const std::vector<Orrin::Value>& args);

    static std::string GetDeviceId();
    /// 0 to 1; -1 without a battery.
    static float GetBatteryLevel();
    /// The gravity's x and y as the gyroscope reports it; (0, 0) without one.
    static Orrin::Vector2 GetGyroAttitude();
    static bool KeyBoardVisible();
    static void ShowPhoneVibrate();
    /// Two attribution events, then one with the device's capabilities.
    static void SendDeviceInfo(std::int32_t renderLevel);
    /// Collects what the scripts no longer hold, so that objects they kept alive can go.
    static void RuntimeGC();
};

}  // namespace Dorva
