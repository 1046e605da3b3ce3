#pragma once
// The records and callback types of the SDK facade.
#include "base/Callback.h"
#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Dorva::External {

using Text = std::optional<std::string>;

/// The player's role on one server.
struct ServerRoleInfo {
    Text remark, roleLevel, roleCtime, vipLevel, rolePower, extension2, roleBalance, extension1,
        roleName, roleId;
};

/// One server of the server list.
struct Server {
    Text id, productId, regionId, runningStatus, onlineStatus, activitiesStatus, serverName,
        serverHost, serverPort, serverDate, serverStatus, serverUrl, serverSort, qxCheckServer,
        unionServerId;
    bool inited = false;
    Text initedtime;
    std::int32_t is_recommend = 0;
    std::int32_t isPrivate = 0;
    /// Absent when the answer had no list of roles.
    std::optional<std::vector<ServerRoleInfo>> roleInfo;
};

struct VoidDelegate : Orrin::Callback<VoidDelegate, void()> {
    using Callback::Callback;
};
struct ErrorDelegate
    : Orrin::Callback<ErrorDelegate, void(std::int32_t retCode, const std::string& retMsg)> {
    using Callback::Callback;
};
struct InitServerDelegate : Orrin::Callback<InitServerDelegate, void(const std::string& serverId)> {
    using Callback::Callback;
};
struct GetServerListDelegate
    : Orrin::Callback<GetServerListDelegate, void(const std::vector<Server>& serverList)> {
    using Callback::Callback;
};
struct LoginSuccessDelegate
    : Orrin::Callback<LoginSuccessDelegate,
                      void(const std::string& vqsso, const std::string& vqperson,
                           const std::string& userName, const std::string& userId,
                           const std::string& channelUid)> {
    using Callback::Callback;
};
struct PurchaseCompleteDelegate
    : Orrin::Callback<PurchaseCompleteDelegate, void(const std::string& partnersOrderId)> {
    using Callback::Callback;
};
struct PurchaseSuccessDelegate : Orrin::Callback<PurchaseSuccessDelegate, void(float money)> {
    using Callback::Callback;
};
struct PurchaseErrorDelegate
    : Orrin::Callback<PurchaseErrorDelegate, void(std::int32_t retCode, const std::string& retMsg,
                                                  const std::string& partnersOrderId)> {
    using Callback::Callback;
};
struct SMSPaySuccessDelegate
    : Orrin::Callback<SMSPaySuccessDelegate,
                      void(const std::string& itemCode, const std::string& channel)> {
    using Callback::Callback;
};
struct ReceiveUnhandledMessageDelegate
    : Orrin::Callback<ReceiveUnhandledMessageDelegate,
                      void(const std::string& op, const Orrin::Value& data)> {
    using Callback::Callback;
};

enum class GamePhase : std::int32_t {
    EnterGame = 1,
    CreateRole = 2,
    UpdateRole = 3,
    UserCode = 4,
    Logout = 5,
    Exit = 6
};
enum class SimCardType : std::int32_t {
    NONE = 0,
    CHINAMOBILE = 1,
    CHINAUNICOM = 2,
    CHINATELECOM = 3
};

}  // namespace Dorva::External
