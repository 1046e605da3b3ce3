#pragma once
// The customer-service plugin. Its start asks the customer-service SDK on the Java side to get
// ready; once it is, the SDK says so with "OnCustomerServiceInitialized" to the script host's
// persistent object, which hands the text to the script table "CustomerServiceMgr". Opening
// shows the service page with values of the game's choosing. With Java absent nothing is sent
// and the plugin never becomes ready.
#include <string>

namespace Lua {
struct Table;
}

class CustomerService {
public:
    static constexpr const char* kPluginClass = "dorva.plugins.CustomerService";
    /// Who hears that the SDK is ready.
    static constexpr const char* kReceiver = "LuaSvrProxy";
    static constexpr const char* kReadyMethod = "OnCustomerServiceInitialized";

    /// Starts the SDK for the game's customer-service application. Throws `ArgumentNull` for
    /// an empty id, before anything is sent; errors of the Java side reach the caller.
    static void Init(const std::string& appId);
    /// Opens the service page with the table's values as texts of one JSON object (nothing for
    /// no table). Throws `Argument` for a key that comes twice, before anything is sent.
    static void Open(const Lua::Table& userValues);
    /// Whether the SDK has said that it is ready; false with Java absent.
    static bool IsReady();
};
