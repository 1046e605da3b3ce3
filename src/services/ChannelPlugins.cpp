#include "services/ChannelPlugins.h"

#include "base/Error.h"
#include "core/codecs/JSON.h"
#include "host/java/JavaObject.h"
#include "services/ScriptCalls.h"

#include <fmt/format.h>

void ChannelPlugins::PluginCall(const std::string& plugin, const std::string& method,
                                TextMap values) {
    if (!values.emplace("type", plugin + method).second) {
        Orrin::Throw(Orrin::ErrorKind::Argument, "a plugin call's map may not hold \"type\"");
    }
    auto json = std::make_shared<Orrin::ValueMap>();
    for (const auto& [key, value] : values) {
        json->Set(Orrin::Value(key), Orrin::Value(value));
    }
    if (auto wrapper = Orrin::JavaClass::Find(kWrapperClass)) {
        wrapper->CallStatic<void>("callPlugin", Dorva::JSON::Stringify(Orrin::Value(json)));
    }
}

void ChannelPlugins::InitVipCustomerService(const Lua::Table& userValues) {
    PluginCall("VipCustomerService", "init",
               {{kGameObjectKey, "LuaSvrProxy"}, {kCallbackKey, "VipCustomerSystemCallback"}});
    TextMap values;
    for (auto& [key, value] : Dorva::External::ScriptCalls::Pairs(userValues)) {
        if (!values.emplace(key, value).second) {
            Orrin::Throw(Orrin::ErrorKind::Argument,
                         fmt::format("InitVipCustomerService: the key \"{}\" comes twice", key));
        }
    }
    PluginCall("VipCustomerService", "open", std::move(values));
}
