#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDKUtil.h"

#include "lua/Class.h"
#include "services/DorvaSDKUtil.h"
#include "services/LocalNotificationAndroid.h"

namespace Dorva {

void Lua_Dorva_External_DorvaSDKUtil::reg(lua_State* state) {
    using namespace External;
    using U = DorvaSDKUtil;
    using T = const Text&;
    using Args = Lua::Params<Orrin::Value>;
    using Name = const std::string&;
    Lua::Class<U>(state, "Dorva.External.DorvaSDKUtil")
        .StaticEvent("logCallback", &U::logCallback)
        .Static(
            "Call", +[](Name method, const Args& args) { U::CallActivity(method, args.items); })
        .Static(
            "CallStatic",
            +[](Name method, const Args& args) { U::CallStaticActivity(method, args.items); })
        .Static("CallStaticVoid", &U::CallStaticVoid)
        .Static("CallStaticString", &U::CallStaticString)
        .Static("CallStaticInt", &U::CallStaticInt)
        .Static("CallStaticBool", &U::CallStaticBool)
        .Static("CallStaticLong", &U::CallStaticLong)
        .Static("CallStaticFloat", &U::CallStaticFloat)
        // The defaults play no part: the plain form's answer, or its error.
        .Static(
            "CallStaticStringDefault",
            +[](Name c, Name m, T p, T) { return U::CallStaticString(c, m, p); })
        .Static(
            "CallStaticIntDefault",
            +[](Name c, Name m, T p, std::int32_t) { return U::CallStaticInt(c, m, p); })
        .Static(
            "CallStaticBoolDefault",
            +[](Name c, Name m, T p, bool) { return U::CallStaticBool(c, m, p); })
        .Static(
            "CallStaticLongDefault",
            +[](Name c, Name m, T p, std::int64_t) { return U::CallStaticLong(c, m, p); })
        .Static(
            "CallStaticFloatDefault",
            +[](Name c, Name m, T p, float) { return U::CallStaticFloat(c, m, p); })
        .Static(
            "CallJavaStaticFunction",
            +[](Name file, Name function, const Args& args) {
                return U::CallJavaStaticFunction(file, function, args.items);
            })
        .Static(
            "CallJavaFunction",
            +[](Name file, Name function, const Args& args) {
                return U::CallJavaFunction(file, function, args.items);
            })
        .Static("GetPackageName", &U::GetPackageName)
        .Static("GetPackageVersion", &U::GetPackageVersion)
        .Static("GetPackagePath", &U::GetPackagePath)
        .Static("GetPackageSignature", &U::GetPackageSignature)
        .Static("GetPackageMetaData", &U::GetPackageMetaData)
        .Static("GetPersistentDataPath", &U::GetPersistentDataPath)
        .Static("GetInternalDataPath", &U::GetInternalDataPath)
        .Static("GetObbPath", &U::GetObbPath)
        .Static("SetClipboardData", &U::SetClipboardData)
        .Static("LogHandledException", static_cast<void (*)(T, T)>(&U::LogHandledException))
        .Static("GetWifiName", &U::GetWifiName)
        .Static("GetAppName", &U::GetAppName)
        .Static("GetSystemModel", &U::GetSystemModel)
        .Static("GetDeviceBrand", &U::GetDeviceBrand)
        .Static("GetIMEI", &U::GetIMEI)
        .Static("GetWIFISignalStrength", &U::GetWIFISignalStrength)
        .Static("GetTeleSignalStrength", &U::GetTeleSignalStrength)
        .Static("IsWIFI", &U::IsWIFI)
        .Static("GetScreenBrightness", &U::GetScreenBrightness)
        .Static("SetScreenBrightness", &U::SetScreenBrightness)
        .Static("StartAutoBrightness", &U::StartAutoBrightness)
        .Static("StopAutoBrightness", &U::StopAutoBrightness)
        .Static("IsAutoBrightness", &U::IsAutoBrightness)
        .Static("ApplicationQuit", &U::ApplicationQuit)
        .Static("GetCpuInfo", &U::GetCpuInfo)
        .Static("GotoAPPRating", &U::GotoAPPRating)
        .Static("SendVerifyCodeWithPhoneNumber", &U::SendVerifyCodeWithPhoneNumber)
        .Static("BindPhoneWithPhoneNumber", &U::BindPhoneWithPhoneNumber)
        .Static("IsNeedBindPhone", &U::IsNeedBindPhone)
        .Static("IsCompanyWifi", &U::IsCompanyWifi)
        .Static("IsNotch", &U::IsNotch)
        .Static("IsNotchSwitchOpen", &U::IsNotchSwitchOpen)
        .Static("HasNotchInHuawei", &U::HasNotchInHuawei)
        .Static("HasNotchInXiaomi", &U::HasNotchInXiaomi)
        .Static("GetNotchHeight", &U::GetNotchHeight)
        .Static("HasPermissions", &U::HasPermissions)
        .Static("RequestPermissions", &U::RequestPermissions)
        .Static("ShouldShowRequestPermissionRationale", &U::ShouldShowRequestPermissionRationale)
        .Static("ManualOpenPhonePermissionSetting", &U::ManualOpenPhonePermissionSetting)
        .Static("AddLocalNotification", &U::AddLocalNotification)
        .Static("RemoveLocalNotification", &U::RemoveLocalNotification);
}

}  // namespace Dorva
