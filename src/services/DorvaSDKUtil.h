#pragma once
// The one holder of the Java targets kept for the run (the maker's tools class and the current
// activity), the generic ways of calling Java, the package and device services, the type-keyed
// notifications and the error-log callback.
//
// A target that is absent (Java not running for the game) is not a failure: nothing is called
// and a result is the empty value of its type. A failing Java call throws `Orrin::Error`.
#include "base/Callback.h"
#include "base/Value.h"
#include "host/java/JavaObject.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Dorva::External {

using Text = std::optional<std::string>;
using JavaTarget = std::shared_ptr<Orrin::JavaObject>;

class DorvaSDKUtil {
public:
    struct LogDelegate
        : Orrin::Callback<LogDelegate, void(const std::string& condition,
                                            const std::string& stackTrace, int type)> {
        using Callback::Callback;
    };
    /// The engine player's class, whose static "currentActivity" is the running activity.
    static constexpr const char* kPlayerClass = "orrin.host.Player";
    static constexpr const char* kToolsClass = "com.tavrin.dorva.DorvaTools";

    static Orrin::Event<LogDelegate>& logCallback();
    /// The tools target and the activity target, null when absent.
    static const JavaTarget& tools();
    static const JavaTarget& activity();

    // Generic helpers: the forms without a target go to the activity target.
    static Orrin::Value Call(const JavaTarget& target, const std::string& method,
                             Orrin::JavaType result, const Orrin::JavaArgs& args);
    static Orrin::Value CallStatic(const JavaTarget& target, const std::string& method,
                                   Orrin::JavaType result, const Orrin::JavaArgs& args);
    static Orrin::Value Get(const JavaTarget& target, const std::string& field,
                            Orrin::JavaType type);
    static Orrin::Value GetStatic(const JavaTarget& target, const std::string& field,
                                  Orrin::JavaType type);
    static void Set(const JavaTarget& target, const std::string& field, const Orrin::Value& v);
    static void SetStatic(const JavaTarget& target, const std::string& field,
                          const Orrin::Value& v);
    template <class R, class... A>
    static R CallStaticOn(const JavaTarget& target, const std::string& method, const A&... args) {
        return Orrin::JavaObject::Read<R>(
            CallStatic(target, method, Orrin::JavaObject::TypeOf<R>(),
                       Orrin::JavaArgs{Orrin::JavaObject::ToValue(args)...}));
    }
    template <class R, class... A>
    static R CallOn(const JavaTarget& target, const std::string& method, const A&... args) {
        return Orrin::JavaObject::Read<R>(
            Call(target, method, Orrin::JavaObject::TypeOf<R>(),
                 Orrin::JavaArgs{Orrin::JavaObject::ToValue(args)...}));
    }
    /// The script forms: the activity target, no result.
    static void CallActivity(const std::string& method, const Orrin::JavaArgs& args);
    static void CallStaticActivity(const std::string& method, const Orrin::JavaArgs& args);

    /// A boxed Java object of the value's exact kind (Integer, Long, Float, Double, Boolean),
    /// a plain Object for nil, else a String of its text. Null when Java is absent.
    static JavaTarget ConvertToJavaObject(const Orrin::Value& value);

    // By-name helpers: a class proxy for the one call, `method(String)`.
    static void CallStaticVoid(const std::string& clazz, const std::string& method,
                               const Text& param);
    static Text CallStaticString(const std::string& clazz, const std::string& method,
                                 const Text& param);
    static std::int32_t CallStaticInt(const std::string& clazz, const std::string& method,
                                      const Text& param);
    static bool CallStaticBool(const std::string& clazz, const std::string& method,
                               const Text& param);
    static std::int64_t CallStaticLong(const std::string& clazz, const std::string& method,
                                       const Text& param);
    static float CallStaticFloat(const std::string& clazz, const std::string& method,
                                 const Text& param);
    static Text CallJavaStaticFunction(const std::string& filePath, const std::string& functionName,
                                       const Orrin::JavaArgs& args);
    static Text CallJavaFunction(const std::string& filePath, const std::string& functionName,
                                 const Orrin::JavaArgs& args);

    // Package, paths and clipboard.
    static Text GetPackageName();
    static Text GetPackageVersion();
    static Text GetPackagePath();
    static Text GetPackageSignature();
    static Text GetPackageMetaData(const std::string& name);
    static Text GetPersistentDataPath();
    static Text GetInternalDataPath();
    static Text GetObbPath();
    static void SetClipboardData(const Text& data);
    static void LogHandledException(const Text& reason, const Text& stack);
    static void LogHandledException(const std::exception& error);

    // Device queries and actions.
    static Text GetWifiName();
    static Text GetAppName();
    static Text GetSystemModel();
    static Text GetDeviceBrand();
    static Text GetIMEI();
    static std::int32_t GetWIFISignalStrength();
    static std::int32_t GetTeleSignalStrength();
    static bool IsWIFI();
    static std::int32_t GetScreenBrightness();
    static bool SetScreenBrightness(float brightness);
    static bool StartAutoBrightness();
    static bool StopAutoBrightness();
    static bool IsAutoBrightness();
    static void ApplicationQuit();
    static Text GetCpuInfo();
    static bool GotoAPPRating(const Text& marketPackageName);
    static bool SendVerifyCodeWithPhoneNumber(const Text& phoneNumber);
    static bool BindPhoneWithPhoneNumber(const Text& phoneNumber, const Text& verifyCode);
    static bool IsNeedBindPhone();
    static bool IsCompanyWifi() { return false; }

    // Display notch.
    static bool IsNotch();
    static bool IsNotchSwitchOpen();
    static bool HasNotchInHuawei();
    static bool HasNotchInXiaomi();
    static std::int32_t GetNotchHeight();

    // Run-time permissions.
    static bool HasPermissions(const Text& permissions);
    static bool RequestPermissions(const Text& permissions, std::int32_t requestCode);
    static bool ShouldShowRequestPermissionRationale(const Text& permission);
    static bool ManualOpenPhonePermissionSetting(const Text& permission, const Text& title,
                                                 const Text& message, const Text& cancel,
                                                 const Text& setting);

    // Type-keyed local notifications.
    static void AddLocalNotification(std::int32_t type, const Text& content,
                                     std::int64_t deltaSeconds, std::int64_t intervalSeconds);
    static void RemoveLocalNotification(std::int32_t type);

    /// The current activity read now from the player class (a proxy for the one call).
    static JavaTarget CurrentActivity(const std::string& className = kPlayerClass);
    /// Starts the in-game chat SDK with the application context and the device's identifier;
    /// nothing without the SDK's class or a running activity.
    static void InitChatSDK();
};

/// The class proxy kept for the run: null when Java is absent or the class is not there (which
/// is logged once).
JavaTarget FindOnce(const char* className);

}  // namespace Dorva::External
