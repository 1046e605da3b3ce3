#include "services/CustomerService.h"

#include "base/Error.h"
#include "core/codecs/JSON.h"
#include "host/java/JavaObject.h"
#include "services/ScriptCalls.h"

#include <fmt/format.h>

void CustomerService::Init(const std::string& appId) {
    if (appId.empty()) {
        Orrin::ThrowArgumentNull("appId");
    }
    if (auto plugin = Orrin::JavaClass::Find(kPluginClass)) {
        plugin->CallStatic<void>("init", appId, std::string(kReceiver), std::string(kReadyMethod));
    }
}

void CustomerService::Open(const Lua::Table& userValues) {
    auto json = std::make_shared<Orrin::ValueMap>();
    for (auto& [key, value] : Dorva::External::ScriptCalls::Pairs(userValues)) {
        if (json->Find(Orrin::Value(key)) != nullptr) {
            Orrin::ThrowArgument("userValues", fmt::format("the key \"{}\" comes twice", key));
        }
        json->Set(Orrin::Value(key), Orrin::Value(value));
    }
    if (auto plugin = Orrin::JavaClass::Find(kPluginClass)) {
        plugin->CallStatic<void>("open", Dorva::JSON::Stringify(Orrin::Value(json)));
    }
}

bool CustomerService::IsReady() {
    auto plugin = Orrin::JavaClass::Find(kPluginClass);
    return plugin && plugin->CallStatic<bool>("isReady");
}
