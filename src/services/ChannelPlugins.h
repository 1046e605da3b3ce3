#pragma once
// The plugin calls of the channel SDK: a plugin name, a method name and a map of texts go to the
// SDK's Java plugin wrapper as one JSON object, with "type" set to plugin name + method name.
// Also the VIP customer-service start-up.
#include <map>
#include <optional>
#include <string>

namespace Lua {
struct Table;
}

class ChannelPlugins {
public:
    using TextMap = std::map<std::string, std::string>;
    static constexpr const char* kWrapperClass = "dorva.plugins.ChannelPlugins";
    /// The keys under which the receiving object and its method travel.
    static constexpr const char* kGameObjectKey = "gameObject";
    static constexpr const char* kCallbackKey = "callbackMethod";

    /// Throws `Argument` when the map already holds "type".
    static void PluginCall(const std::string& plugin, const std::string& method, TextMap values);
    /// Starts the VIP customer-service plugin with "LuaSvrProxy" as receiver, then opens it with
    /// the table's values as texts.
    static void InitVipCustomerService(const Lua::Table& userValues);
};
