#pragma once
// The glue between the SDK facade and the scripts: `Init` makes the SDK message object with its
// receiver, `Start` puts the manager's handlers first in six result events. They drive the login
// road of the script table "SDKManager": tokens, the server list (one retry when it comes back
// empty), the device data after a server's set-up, a logout, and the exit message.
#include "services/DorvaSDKTypes.h"

#include <string>
#include <vector>

namespace Orrin {
class SceneObject;
}

class SDKManager {
public:
    static SDKManager& instance();
    static void Init();
    static void Start();
    /// The SDK message object made by the last `Init`, or null.
    static Orrin::SceneObject* sdkObject();

    void LoginSuccessHandler(const std::string& vqsso, const std::string& vqperson,
                             const std::string& userName, const std::string& userId,
                             const std::string& channelUid);
    void LoginErrorHandler(std::int32_t retCode, const std::string& retMsg);

    /// The server list as the scripts receive it: {"target":[...]} with every field in order,
    /// an unset text written as "" and an unset list as [].
    static std::string ServerListJson(const std::vector<Dorva::External::Server>& servers);

    std::int32_t loginNum = 0;
    Dorva::External::Text vqsso;
    Dorva::External::Text vqperson;

private:
    void GetServerListHandler(const std::vector<Dorva::External::Server>& serverList);
    void InitServerHandler(const std::string& serverId);
    void LogOutHandler();
};
