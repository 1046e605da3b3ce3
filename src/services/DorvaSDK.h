#pragma once
// The one place through which the game talks to the maker's SDK. Every operation is a thin
// forward to a Java static method; the SDK answers later with a JSON message that the receiver
// turns into one of the thirteen result events below.
//
// A request may pass its own callbacks: they form a one-shot group, consumed by the first
// answer of any of its events (every handler of the group leaves its event before the caller's
// callback runs). The group is owned by its handlers and holds them only weakly, so a group
// whose handlers were all dropped (an event assigned anew) is gone.
//
// With Java absent nothing is called: queries give no text, false or 0, and a request's group
// waits. A failing Java call throws.
#include "host/object/Routine.h"
#include "services/DorvaSDKTypes.h"

#include <map>
#include <string>

namespace Lua {
struct Table;
}

namespace Dorva::External {

class DorvaSDKReceiver;

class DorvaSDK {
public:
    static constexpr const char* kSdkClass = "com.tavrin.dorva.DorvaSDK";
    static constexpr const char* kHelperActivity = "com.tavrin.lorvex.LorvexActivity";
    static constexpr const char* kAccountClass = "com.tavrin.platform.android.Tavrin";

    static Orrin::Event<VoidDelegate>& onLogout();
    static Orrin::Event<VoidDelegate>& onWebClose();
    static Orrin::Event<GetServerListDelegate>& onGetServerList();
    static Orrin::Event<InitServerDelegate>& onInitServer();
    static Orrin::Event<ErrorDelegate>& onLoginError();
    static Orrin::Event<LoginSuccessDelegate>& onLoginSuccess();
    static Orrin::Event<PurchaseErrorDelegate>& onPurchaseError();
    static Orrin::Event<PurchaseSuccessDelegate>& onPurchaseSuccess();
    static Orrin::Event<PurchaseCompleteDelegate>& onPurchaseComplete();
    static Orrin::Event<SMSPaySuccessDelegate>& onSMSPaySuccess();
    static Orrin::Event<ErrorDelegate>& onSMSPayError();
    static Orrin::Event<VoidDelegate>& onSMSPayCancel();
    static Orrin::Event<ReceiveUnhandledMessageDelegate>& onReceiveUnhandledMessage();

    /// The api_token of the developer purchase notice, a setting of the game.
    static void SetNoticeToken(std::string token);
    static const std::string& noticeToken();

    // Accounts and servers.
    static void Login(LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError);
    static void Login(bool guest, LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError);
    static void Login(const Text& userName, const Text& password,
                      LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError);
    static void Register(const Text& userName, const Text& password,
                         LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError);
    static void BindAccount(const Text& userName, const Text& newUserName, const Text& newPassword,
                            LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError);
    static void SwitchAccount(LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError);
    static void Logout(VoidDelegate onLogout);
    static void GetServerList(GetServerListDelegate onGetServerList);
    static void InitServer(const Text& serverId, InitServerDelegate onInitServer);
    static Text GetOpenUUID();
    static Text GetUname();
    static void LoginWithQQ();
    static void LoginWithWX();
    static bool CanLoginWithApple() { return false; }
    static void LoginWithApple() {}
    static bool CanChangeAccount();
    static bool HasUserCenter();
    static void ShowUserCenter();
    static void InitChat(const Text& uuid);
    static void InitTavrinSDK() {}

    // Purchases.
    static void Purchase(const Text& productId, const Text& itemName, const Text& partnersOrderId,
                         std::int32_t price, PurchaseCompleteDelegate onPurchaseComplete,
                         PurchaseErrorDelegate onPurchaseError,
                         PurchaseSuccessDelegate onPurchaseSuccess);
    static void Purchase(const Text& productId, const Text& itemName, const Text& partnersOrderId,
                         std::int32_t price, std::int32_t rate,
                         PurchaseCompleteDelegate onPurchaseComplete,
                         PurchaseErrorDelegate onPurchaseError,
                         PurchaseSuccessDelegate onPurchaseSuccess);
    static void Purchase(const Text& productId, const Text& itemName, const Text& partnersOrderId,
                         std::int32_t price, std::int32_t count, std::int32_t rate,
                         PurchaseCompleteDelegate onPurchaseComplete,
                         PurchaseErrorDelegate onPurchaseError,
                         PurchaseSuccessDelegate onPurchaseSuccess);
    /// The developer purchase notice, an HTTP form POST to `host`.
    static void Purchase(const Text& host, std::int32_t accountid, const Text& uid,
                         const Text& uname, std::int32_t voucherId, std::int32_t golds,
                         std::int32_t amount);
    static Orrin::Routine PurchaseNotify(Text host, std::int32_t accountid, Text uid, Text uname,
                                         std::int32_t voucherId, std::int32_t golds,
                                         std::int32_t amount);

    // Role reports, settings and the rest.
    static void SubmitRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                               const Text& roleLevel, std::int64_t roleCTime);
    static void SubmitRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                               const Text& roleLevel, std::int64_t roleCTime,
                               const Lua::Table& data);
    static void SubmitRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                               const Text& roleLevel, std::int64_t roleCTime,
                               const std::map<std::string, std::string>& data);
    /// The phase name sent to Java: "enterServer" ... "logout", else "unknown".
    static std::string PhaseName(std::int32_t phase);
    static void OpenURL(const Text& url);
    static void Restart(std::int32_t delay);
    static void InitPushSystem(const Text& appId, const Text& appKey);
    static void CrashTest();
    static void SetRemoteMessageEnabled(bool enabled);
    static Text GetSystemLocation();
    static Text GetSDKLocation();
    static Text GetSystemLang();
    static Text GetSDKLang();
    static Text GetChannelName();
    static void SetSDKLocation(const Text& location);
    static void SetSDKLang(const Text& lang);
    static std::int32_t GetIndulgeTime();

    struct Android {
        static void Purchase(const Text& productId, const Text& itemName, std::int32_t price,
                             std::int32_t appRate, const Text& partnersOrderId,
                             PurchaseCompleteDelegate onPurchaseComplete,
                             PurchaseErrorDelegate onPurchaseError,
                             PurchaseSuccessDelegate onPurchaseSuccess);
        static void SMSPay(const Text& itemName, const Text& itemCode, std::int32_t price,
                           SMSPaySuccessDelegate onSMSPaySuccess, ErrorDelegate onSMSPayError,
                           VoidDelegate onSMSPayCancel);
        static bool HasSimCard();
        static SimCardType GetSimCardType();
        static void Exit(const Text& title, const Text& message);
        static void Exit(const Text& title, const Text& message, const Text& txtOk,
                         const Text& txtCancel);
        static void ShowAchievements();
        static void UnlockAchievements(const Text& achievementId);
        static void IncrementAchievements(const Text& achievementId, std::int32_t count);
        static void ShowLeaderboards(const Text& leaderboardId);
        static void SubmitScore(const Text& leaderboardId, std::int32_t score);

    private:
        static void Exit(const Text& title, const Text& message, const Text& txtOk,
                         const Text& txtCancel, bool useCustomExitUI);
    };
    struct IOS {
        static void Purchase(const Text& productId, const Text& partnersOrderId, std::int32_t count,
                             PurchaseCompleteDelegate onPurchaseComplete,
                             PurchaseErrorDelegate onPurchaseError,
                             PurchaseSuccessDelegate onPurchaseSuccess);
    };

private:
    friend class DorvaSDKReceiver;
    /// A "LoginSuccess" answer came: the next plain login is the maker's own again.
    static void ClearLoggedOut();
};

}  // namespace Dorva::External
