#include "services/DorvaSDK.h"

#include "base/Error.h"
#include "base/Services.h"
#include "services/DorvaSDKUtil.h"

#include <limits>

namespace Dorva::External {

using Orrin::JavaClass;
using Orrin::JavaObject;

namespace {

struct SdkState {
    bool ready = false;
    bool m_LoggedOut = false;
    JavaTarget m_DorvaSDKPlugin;
    std::string noticeToken;
    Orrin::Event<VoidDelegate> onLogout, onWebClose, onSMSPayCancel;
    Orrin::Event<GetServerListDelegate> onGetServerList;
    Orrin::Event<InitServerDelegate> onInitServer;
    Orrin::Event<ErrorDelegate> onLoginError, onSMSPayError;
    Orrin::Event<LoginSuccessDelegate> onLoginSuccess;
    Orrin::Event<PurchaseErrorDelegate> onPurchaseError;
    Orrin::Event<PurchaseSuccessDelegate> onPurchaseSuccess;
    Orrin::Event<PurchaseCompleteDelegate> onPurchaseComplete;
    Orrin::Event<SMSPaySuccessDelegate> onSMSPaySuccess;
    Orrin::Event<ReceiveUnhandledMessageDelegate> onReceiveUnhandledMessage;
};

SdkState& State() {
    auto& state = Orrin::Services::Get<SdkState>();
    if (!state.ready) {
        state.ready = true;
        state.m_LoggedOut = false;
        state.m_DorvaSDKPlugin = FindOnce(DorvaSDK::kSdkClass);
    }
    return state;
}

template <class R = void, class... A>
R Sdk(const char* method, const A&... args) {
    return DorvaSDKUtil::CallStaticOn<R>(State().m_DorvaSDKPlugin, method, args...);
}

template <class R = void, class... A>
R Activity(const char* method, const A&... args) {
    State();
    return DorvaSDKUtil::CallOn<R>(DorvaSDKUtil::activity(), method, args...);
}

// The helper activity: LorvexActivity.currentActivity, read for each call.
template <class... A>
void Helper(const char* method, const A&... args) {
    State();
    auto cls = JavaClass::Find(DorvaSDK::kHelperActivity);
    if (!cls) {
        return;
    }
    auto activity = Orrin::JavaObjectOf(cls->GetStatic("currentActivity", Orrin::JavaType::Object));
    if (!activity) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     std::string(DorvaSDK::kHelperActivity) + ".currentActivity is null");
    }
    activity->Call<void>(method, args...);
}

// ---- One-shot groups ------------------------------------------------------------------------

struct Group {
    LoginSuccessDelegate loginSuccess;
    ErrorDelegate loginError;
    VoidDelegate logout;
    GetServerListDelegate serverList;
    InitServerDelegate initServer;
    PurchaseCompleteDelegate purchaseComplete;
    PurchaseErrorDelegate purchaseError;
    PurchaseSuccessDelegate purchaseSuccess;
    SMSPaySuccessDelegate smsSuccess;
    ErrorDelegate smsError;
    VoidDelegate smsCancel;
    // The handlers the group added, held weakly: the handlers own the group, not the reverse.
    std::weak_ptr<LoginSuccessDelegate::Body> hLoginSuccess;
    std::weak_ptr<ErrorDelegate::Body> hLoginError;
    std::weak_ptr<VoidDelegate::Body> hLogout;
    std::weak_ptr<GetServerListDelegate::Body> hServerList;
    std::weak_ptr<InitServerDelegate::Body> hInitServer;
    std::weak_ptr<PurchaseCompleteDelegate::Body> hPurchaseComplete;
    std::weak_ptr<PurchaseErrorDelegate::Body> hPurchaseError;
    std::weak_ptr<PurchaseSuccessDelegate::Body> hPurchaseSuccess;
    std::weak_ptr<SMSPaySuccessDelegate::Body> hSmsSuccess;
    std::weak_ptr<ErrorDelegate::Body> hSmsError;
    std::weak_ptr<VoidDelegate::Body> hSmsCancel;
};

template <class C>
void Leave(Orrin::Event<C>& event, const std::weak_ptr<typename C::Body>& handler) {
    if (auto body = handler.lock()) {
        event.Remove(C(body));
    }
}

void RemoveDelegates(Group& g) {
    SdkState& s = State();
    Leave(s.onLoginSuccess, g.hLoginSuccess);
    Leave(s.onLoginError, g.hLoginError);
    Leave(s.onLogout, g.hLogout);
    Leave(s.onGetServerList, g.hServerList);
    Leave(s.onInitServer, g.hInitServer);
    Leave(s.onPurchaseComplete, g.hPurchaseComplete);
    Leave(s.onPurchaseError, g.hPurchaseError);
    Leave(s.onPurchaseSuccess, g.hPurchaseSuccess);
    Leave(s.onSMSPaySuccess, g.hSmsSuccess);
    Leave(s.onSMSPayError, g.hSmsError);
    Leave(s.onSMSPayCancel, g.hSmsCancel);
}

// A handler of the group for event C that calls the caller's callback `Member` afterwards.
template <class C, C Group::*Member, class... A>
C Handler(const std::shared_ptr<Group>& group) {
    return C([group](A... args) {
        RemoveDelegates(*group);
        // The group may be gone from every event now; this handler's copy keeps it alive.
        C callback = (*group).*Member;
        callback(args...);
    });
}

template <class C>
void Join(Orrin::Event<C>& event, const C& handler, std::weak_ptr<typename C::Body>& slot) {
    slot = handler.body();
    event.Add(handler);
}

void AddDelegates(LoginSuccessDelegate c1, ErrorDelegate c2, VoidDelegate c3,
                  GetServerListDelegate c4, InitServerDelegate c5, PurchaseCompleteDelegate c6,
                  PurchaseErrorDelegate c7, PurchaseSuccessDelegate c8, SMSPaySuccessDelegate c9,
                  ErrorDelegate c10, VoidDelegate c11) {
    SdkState& s = State();
    auto g = std::make_shared<Group>(Group{c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11});
    if (c1 || c2) {
        Join(
            s.onLoginSuccess,
            Handler<LoginSuccessDelegate, &Group::loginSuccess, const std::string&,
                    const std::string&, const std::string&, const std::string&, const std::string&>(
                g),
            g->hLoginSuccess);
        Join(s.onLoginError,
             Handler<ErrorDelegate, &Group::loginError, std::int32_t, const std::string&>(g),
             g->hLoginError);
    }
    if (c3) {
        Join(s.onLogout, Handler<VoidDelegate, &Group::logout>(g), g->hLogout);
    }
    if (c4) {
        Join(s.onGetServerList,
             Handler<GetServerListDelegate, &Group::serverList, const std::vector<Server>&>(g),
             g->hServerList);
    }
    if (c5) {
        Join(s.onInitServer, Handler<InitServerDelegate, &Group::initServer, const std::string&>(g),
             g->hInitServer);
    }
    if (c6 || c7 || c8) {
        Join(s.onPurchaseComplete,
             Handler<PurchaseCompleteDelegate, &Group::purchaseComplete, const std::string&>(g),
             g->hPurchaseComplete);
        Join(s.onPurchaseError,
             Handler<PurchaseErrorDelegate, &Group::purchaseError, std::int32_t, const std::string&,
                     const std::string&>(g),
             g->hPurchaseError);
        Join(s.onPurchaseSuccess,
             Handler<PurchaseSuccessDelegate, &Group::purchaseSuccess, float>(g),
             g->hPurchaseSuccess);
    }
    if (c9 || c10 || c11) {
        Join(s.onSMSPaySuccess,
             Handler<SMSPaySuccessDelegate, &Group::smsSuccess, const std::string&,
                     const std::string&>(g),
             g->hSmsSuccess);
        Join(s.onSMSPayError,
             Handler<ErrorDelegate, &Group::smsError, std::int32_t, const std::string&>(g),
             g->hSmsError);
        Join(s.onSMSPayCancel, Handler<VoidDelegate, &Group::smsCancel>(g), g->hSmsCancel);
    }
}

void LoginGroup(LoginSuccessDelegate success, ErrorDelegate error) {
    AddDelegates(success, error, {}, {}, {}, {}, {}, {}, {}, {}, {});
}
void PurchaseGroup(PurchaseCompleteDelegate complete, PurchaseErrorDelegate error,
                   PurchaseSuccessDelegate success) {
    AddDelegates({}, {}, {}, {}, {}, complete, error, success, {}, {}, {});
}

}  // namespace

// ---- Events -------------------------------------------------------------------------------

Orrin::Event<VoidDelegate>& DorvaSDK::onLogout() {
    return State().onLogout;
}
Orrin::Event<VoidDelegate>& DorvaSDK::onWebClose() {
    return State().onWebClose;
}
Orrin::Event<GetServerListDelegate>& DorvaSDK::onGetServerList() {
    return State().onGetServerList;
}
Orrin::Event<InitServerDelegate>& DorvaSDK::onInitServer() {
    return State().onInitServer;
}
Orrin::Event<ErrorDelegate>& DorvaSDK::onLoginError() {
    return State().onLoginError;
}
Orrin::Event<LoginSuccessDelegate>& DorvaSDK::onLoginSuccess() {
    return State().onLoginSuccess;
}
Orrin::Event<PurchaseErrorDelegate>& DorvaSDK::onPurchaseError() {
    return State().onPurchaseError;
}
Orrin::Event<PurchaseSuccessDelegate>& DorvaSDK::onPurchaseSuccess() {
    return State().onPurchaseSuccess;
}
Orrin::Event<PurchaseCompleteDelegate>& DorvaSDK::onPurchaseComplete() {
    return State().onPurchaseComplete;
}
Orrin::Event<SMSPaySuccessDelegate>& DorvaSDK::onSMSPaySuccess() {
    return State().onSMSPaySuccess;
}
Orrin::Event<ErrorDelegate>& DorvaSDK::onSMSPayError() {
    return State().onSMSPayError;
}
Orrin::Event<VoidDelegate>& DorvaSDK::onSMSPayCancel() {
    return State().onSMSPayCancel;
}
Orrin::Event<ReceiveUnhandledMessageDelegate>& DorvaSDK::onReceiveUnhandledMessage() {
    return State().onReceiveUnhandledMessage;
}

void DorvaSDK::SetNoticeToken(std::string token) {
    State().noticeToken = std::move(token);
}

const std::string& DorvaSDK::noticeToken() {
    return State().noticeToken;
}

void DorvaSDK::ClearLoggedOut() {
    State().m_LoggedOut = false;
}

// ---- Accounts and servers -----------------------------------------------------------------

void DorvaSDK::Login(LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError) {
    Login(false, std::move(onLoginSuccess), std::move(onLoginError));
}

void DorvaSDK::Login(bool guest, LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError) {
    LoginGroup(std::move(onLoginSuccess), std::move(onLoginError));
    if (guest) {
        Sdk("LoginWithUUID");
    } else if (!State().m_LoggedOut) {
        Helper("LoginWithVQ");
    } else {
        Sdk("SwitchAccount");
    }
}

void DorvaSDK::Login(const Text& userName, const Text& password,
                     LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError) {
    LoginGroup(std::move(onLoginSuccess), std::move(onLoginError));
    Sdk("LoginWithPWD", userName, password);
}

void DorvaSDK::Register(const Text& userName, const Text& password,
                        LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError) {
    LoginGroup(std::move(onLoginSuccess), std::move(onLoginError));
    Sdk("Register", userName, password);
}

void DorvaSDK::BindAccount(const Text& userName, const Text& newUserName, const Text& newPassword,
                           LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError) {
    LoginGroup(std::move(onLoginSuccess), std::move(onLoginError));
    Sdk("BindAccount", userName, newUserName, newPassword);
}

void DorvaSDK::SwitchAccount(LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError) {
    LoginGroup(std::move(onLoginSuccess), std::move(onLoginError));
    Sdk("SwitchAccount");
}

void DorvaSDK::Logout(VoidDelegate onLogout) {
    AddDelegates({}, {}, std::move(onLogout), {}, {}, {}, {}, {}, {}, {}, {});
    State().m_LoggedOut = true;
    Sdk("Logout");
}

void DorvaSDK::GetServerList(GetServerListDelegate onGetServerList) {
    AddDelegates({}, {}, {}, std::move(onGetServerList), {}, {}, {}, {}, {}, {}, {});
    Sdk("GetServerList");
}

void DorvaSDK::InitServer(const Text& serverId, InitServerDelegate onInitServer) {
    AddDelegates({}, {}, {}, {}, std::move(onInitServer), {}, {}, {}, {}, {}, {});
    Sdk("InitServer", serverId);
}

Text DorvaSDK::GetOpenUUID() {
    return Sdk<Text>("GetOpenUUID");
}

Text DorvaSDK::GetUname() {
    State();
    auto cls = JavaClass::Find(kAccountClass);
    return cls ? cls->CallStatic<Text>("getUname") : std::nullopt;
}

void DorvaSDK::LoginWithQQ() {
    Helper("LoginWithQQ");
}
void DorvaSDK::LoginWithWX() {
    Helper("LoginWithWX");
}
bool DorvaSDK::CanChangeAccount() {
    return Activity<bool>("CanChangeAccount");
}
bool DorvaSDK::HasUserCenter() {
    return Sdk<bool>("HasUserCenter");
}
void DorvaSDK::ShowUserCenter() {
    if (HasUserCenter()) {
        Sdk<bool>("ShowUserCenter");
    }
}
void DorvaSDK::InitChat(const Text& uuid) {
    Activity("InitChat", uuid);
}

// ---- Purchases ----------------------------------------------------------------------------

void DorvaSDK::Purchase(const Text& productId, const Text& itemName, const Text& partnersOrderId,
                        std::int32_t price, PurchaseCompleteDelegate onPurchaseComplete,
                        PurchaseErrorDelegate onPurchaseError,
                        PurchaseSuccessDelegate onPurchaseSuccess) {
    Android::Purchase(productId, itemName, price, 10, partnersOrderId,
                      std::move(onPurchaseComplete), std::move(onPurchaseError),
                      std::move(onPurchaseSuccess));
}

void DorvaSDK::Purchase(const Text& productId, const Text& itemName, const Text& partnersOrderId,
                        std::int32_t price, std::int32_t rate,
                        PurchaseCompleteDelegate onPurchaseComplete,
                        PurchaseErrorDelegate onPurchaseError,
                        PurchaseSuccessDelegate onPurchaseSuccess) {
    Android::Purchase(productId, itemName, price, rate, partnersOrderId,
                      std::move(onPurchaseComplete), std::move(onPurchaseError),
                      std::move(onPurchaseSuccess));
}

void DorvaSDK::Purchase(const Text& productId, const Text& itemName, const Text& partnersOrderId,
                        std::int32_t price, std::int32_t, std::int32_t rate,
                        PurchaseCompleteDelegate onPurchaseComplete,
                        PurchaseErrorDelegate onPurchaseError,
                        PurchaseSuccessDelegate onPurchaseSuccess) {
    Android::Purchase(productId, itemName, price, rate, partnersOrderId,
                      std::move(onPurchaseComplete), std::move(onPurchaseError),
                      std::move(onPurchaseSuccess));
}

void DorvaSDK::Android::Purchase(const Text& productId, const Text& itemName, std::int32_t price,
                                 std::int32_t appRate, const Text& partnersOrderId,
                                 PurchaseCompleteDelegate onPurchaseComplete,
                                 PurchaseErrorDelegate onPurchaseError,
                                 PurchaseSuccessDelegate onPurchaseSuccess) {
    PurchaseGroup(std::move(onPurchaseComplete), std::move(onPurchaseError),
                  std::move(onPurchaseSuccess));
    Sdk("Purchase", productId, itemName, price, appRate, partnersOrderId);
}

void DorvaSDK::Android::SMSPay(const Text& itemName, const Text& itemCode, std::int32_t price,
                               SMSPaySuccessDelegate onSMSPaySuccess, ErrorDelegate onSMSPayError,
                               VoidDelegate onSMSPayCancel) {
    AddDelegates({}, {}, {}, {}, {}, {}, {}, {}, std::move(onSMSPaySuccess),
                 std::move(onSMSPayError), std::move(onSMSPayCancel));
    Sdk("SMSPay", itemName, itemCode, price);
}

void DorvaSDK::IOS::Purchase(const Text&, const Text& partnersOrderId, std::int32_t,
                             PurchaseCompleteDelegate onPurchaseComplete,
                             PurchaseErrorDelegate onPurchaseError,
                             PurchaseSuccessDelegate onPurchaseSuccess) {
    PurchaseGroup(std::move(onPurchaseComplete), std::move(onPurchaseError),
                  std::move(onPurchaseSuccess));
    auto& event = State().onPurchaseError;
    if (!event.empty()) {
        event.Raise(std::numeric_limits<std::int32_t>::min(), std::string(),
                    partnersOrderId.value_or(""));
    }
}

// ---- Settings and the rest ----------------------------------------------------------------

void DorvaSDK::OpenURL(const Text& url) {
    Sdk("OpenURL", url);
}
void DorvaSDK::Restart(std::int32_t delay) {
    Helper("Restart", delay);
}
void DorvaSDK::InitPushSystem(const Text& appId, const Text& appKey) {
    Helper("InitPushSystem", appId, appKey);
}
void DorvaSDK::CrashTest() {
    Activity("CrashTest");
}
void DorvaSDK::SetRemoteMessageEnabled(bool enabled) {
    Sdk("SetRemoteMessageEnabled", enabled);
}
Text DorvaSDK::GetSystemLocation() {
    return Sdk<Text>("GetSystemLocation");
}
Text DorvaSDK::GetSDKLocation() {
    return Sdk<Text>("GetSDKLocation");
}
Text DorvaSDK::GetSystemLang() {
    return Sdk<Text>("GetSystemLang");
}
Text DorvaSDK::GetSDKLang() {
    return Sdk<Text>("GetSDKLang");
}
Text DorvaSDK::GetChannelName() {
    return Sdk<Text>("GetChannelName");
}
void DorvaSDK::SetSDKLocation(const Text& location) {
    Sdk("SetSDKLocation", location);
}
void DorvaSDK::SetSDKLang(const Text& lang) {
    Sdk("SetSDKLang", lang);
}
std::int32_t DorvaSDK::GetIndulgeTime() {
    return Sdk<std::int32_t>("GetIndulgeTime");
}

bool DorvaSDK::Android::HasSimCard() {
    return Sdk<bool>("HasSimCard");
}
SimCardType DorvaSDK::Android::GetSimCardType() {
    return static_cast<SimCardType>(Sdk<std::int32_t>("GetSimCardType"));
}
void DorvaSDK::Android::Exit(const Text& title, const Text& message) {
    Exit(title, message, std::nullopt, std::nullopt, false);
}
void DorvaSDK::Android::Exit(const Text& title, const Text& message, const Text& txtOk,
                             const Text& txtCancel) {
    Exit(title, message, txtOk, txtCancel, false);
}
void DorvaSDK::Android::Exit(const Text& title, const Text& message, const Text& txtOk,
                             const Text& txtCancel, bool useCustomExitUI) {
    Sdk("Exit", title.value_or(""), message.value_or(""), txtOk.value_or(""),
        txtCancel.value_or(""), useCustomExitUI);
}
void DorvaSDK::Android::ShowAchievements() {
    Activity("ShowAchievements");
}
void DorvaSDK::Android::UnlockAchievements(const Text& id) {
    Activity("UnlockAchievements", id);
}
void DorvaSDK::Android::IncrementAchievements(const Text& id, std::int32_t count) {
    Activity("IncrementAchievements", id, count);
}
void DorvaSDK::Android::ShowLeaderboards(const Text& id) {
    Activity("ShowLeaderboards", id);
}
void DorvaSDK::Android::SubmitScore(const Text& id, std::int32_t score) {
    Activity("SubmitScore", id, score);
}

}  // namespace Dorva::External
