#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK.h"

#include "lua/RoutineForms.h"
#include "scriptapi/bindings/services/ServiceTypes.h"
#include "services/DorvaSDK.h"

namespace Dorva {

void Lua_Dorva_External_DorvaSDK::reg(lua_State* state) {
    using namespace External;
    using T = const Text&;
    using S = DorvaSDK;
    using LS = LoginSuccessDelegate;
    using LE = ErrorDelegate;
    using PC = PurchaseCompleteDelegate;
    using PE = PurchaseErrorDelegate;
    using PS = PurchaseSuccessDelegate;
    Lua::Class<S>(state, "Dorva.External.DorvaSDK")
        .StaticEvent("onLogout", &S::onLogout)
        .StaticEvent("onWebClose", &S::onWebClose)
        .StaticEvent("onGetServerList", &S::onGetServerList)
        .StaticEvent("onInitServer", &S::onInitServer)
        .StaticEvent("onLoginError", &S::onLoginError)
        .StaticEvent("onLoginSuccess", &S::onLoginSuccess)
        .StaticEvent("onPurchaseError", &S::onPurchaseError)
        .StaticEvent("onPurchaseSuccess", &S::onPurchaseSuccess)
        .StaticEvent("onPurchaseComplete", &S::onPurchaseComplete)
        .StaticEvent("onSMSPaySuccess", &S::onSMSPaySuccess)
        .StaticEvent("onSMSPayError", &S::onSMSPayError)
        .StaticEvent("onSMSPayCancel", &S::onSMSPayCancel)
        .StaticEvent("onReceiveUnhandledMessage", &S::onReceiveUnhandledMessage)
        .Static("Login", static_cast<void (*)(LS, LE)>(&S::Login))
        .Static("Login", static_cast<void (*)(bool, LS, LE)>(&S::Login))
        .Static("Login", static_cast<void (*)(T, T, LS, LE)>(&S::Login))
        .Static("Register", &S::Register)
        .Static("BindAccount", &S::BindAccount)
        .Static("SwitchAccount", &S::SwitchAccount)
        .Static("Logout", &S::Logout)
        .Static("GetServerList", &S::GetServerList)
        .Static("InitServer", &S::InitServer)
        .Static("GetOpenUUID", &S::GetOpenUUID)
        .Static("GetUname", &S::GetUname)
        .Static("LoginWithQQ", &S::LoginWithQQ)
        .Static("LoginWithWX", &S::LoginWithWX)
        .Static("CanLoginWithApple", &S::CanLoginWithApple)
        .Static("LoginWithApple", &S::LoginWithApple)
        .Static("CanChangeAccount", &S::CanChangeAccount)
        .Static("HasUserCenter", &S::HasUserCenter)
        .Static("ShowUserCenter", &S::ShowUserCenter)
        .Static("InitChat", &S::InitChat)
        .Static("InitTavrinSDK", &S::InitTavrinSDK)
        .Static("Purchase", static_cast<void (*)(T, T, T, std::int32_t, PC, PE, PS)>(&S::Purchase))
        .Static(
            "Purchase",
            static_cast<void (*)(T, std::int32_t, T, T, std::int32_t, std::int32_t, std::int32_t)>(
                &S::Purchase))
        .Static("Purchase", static_cast<void (*)(T, T, T, std::int32_t, std::int32_t, PC, PE, PS)>(
                                &S::Purchase))
        .Static(
            "Purchase",
            static_cast<void (*)(T, T, T, std::int32_t, std::int32_t, std::int32_t, PC, PE, PS)>(
                &S::Purchase))
        .Static("PurchaseNotify", &S::PurchaseNotify)
        .Static("SubmitRoleInfo",
                static_cast<void (*)(std::int32_t, T, T, T, std::int64_t)>(&S::SubmitRoleInfo))
        .Static("SubmitRoleInfo",
                static_cast<void (*)(std::int32_t, T, T, T, std::int64_t, const Lua::Table&)>(
                    &S::SubmitRoleInfo))
        .Static("OpenURL", &S::OpenURL)
        .Static("Restart", &S::Restart)
        .Static("InitPushSystem", &S::InitPushSystem)
        .Static("CrashTest", &S::CrashTest)
        .Static("SetRemoteMessageEnabled", &S::SetRemoteMessageEnabled)
        .Static("GetSystemLocation", &S::GetSystemLocation)
        .Static("GetSDKLocation", &S::GetSDKLocation)
        .Static("GetSystemLang", &S::GetSystemLang)
        .Static("GetSDKLang", &S::GetSDKLang)
        .Static("GetChannelName", &S::GetChannelName)
        .Static("SetSDKLocation", &S::SetSDKLocation)
        .Static("SetSDKLang", &S::SetSDKLang)
        .Static("GetIndulgeTime", &S::GetIndulgeTime);
}

}  // namespace Dorva
