#include "services/AFSDK.h"

#include "base/Error.h"
#include "base/text/NumberText.h"
#include "host/java/JavaObject.h"
#include "services/ScriptCalls.h"

#include <fmt/format.h>

namespace {

using Orrin::Value;

std::shared_ptr<Orrin::JavaClass> Plugin() {
    return Orrin::JavaClass::Find(AFSDK::kPluginClass);
}

Value Words(std::initializer_list<std::string> words) {
    std::vector<Value> items;
    for (const std::string& w : words) {
        items.emplace_back(w);
    }
    return Value(std::make_shared<Orrin::ValueList>(std::move(items)));
}

std::string T(const AFSDK::Text& t) {
    return t.value_or("");
}
std::string B(bool b) {
    return b ? "True" : "False";
}
std::string M(const AFSDK::TextMap& map) {
    std::string out;
    for (const auto& [k, v] : map) {
        out += (out.empty() ? "" : ";") + k + "=" + v;
    }
    return out;
}

// The plugin operation of that name, its arguments as texts.
void Forward(const char* operation, std::initializer_list<std::string> args) {
    if (auto plugin = Plugin()) {
        plugin->CallStatic<void>("call", std::string(operation), Words(args));
    }
}

std::shared_ptr<Orrin::JavaObject> JavaMap(const AFSDK::TextMap& map) {
    auto made = Orrin::JavaObject::New("java.util.HashMap");
    for (const auto& [k, v] : map) {
        made->Call<void>("put", k, v);
    }
    return made;
}

}  // namespace

void AFSDK::init(const Text& devKey, const Text& callbackObject) {
    if (auto plugin = Plugin()) {
        if (callbackObject && !callbackObject->empty()) {
            plugin->CallStatic<void>("initSDK", devKey, callbackObject);
        } else {
            plugin->CallStatic<void>("initSDK", devKey);
        }
    }
}

void AFSDK::validateReceipt(const Text& publicKey, const Text& purchaseData, const Text& signature,
                            const Text& price, const Text& currency, const TextMap& extraParams) {
    Forward("validateReceipt",
            {T(publicKey), T(purchaseData), T(signature), T(price), T(currency), M(extraParams)});
}
void AFSDK::setCollectIMEI(bool v) {
    Forward("setCollectIMEI", {B(v)});
}
void AFSDK::setCollectAndroidID(bool v) {
    Forward("setCollectAndroidID", {B(v)});
}
void AFSDK::createValidateInAppListener(const Text& a, const Text& b, const Text& c) {
    Forward("createValidateInAppListener", {T(a), T(b), T(c)});
}
void AFSDK::setImeiData(const Text& v) {
    Forward("setImeiData", {T(v)});
}
void AFSDK::setCurrencyCode(const Text& v) {
    Forward("setCurrencyCode", {T(v)});
}
void AFSDK::setCustomerUserID(const Text& v) {
    Forward("setCustomerUserID", {T(v)});
}
void AFSDK::loadConversionData(const Text& v) {
    Forward("loadConversionData", {T(v)});
}
void AFSDK::setAttributionKey(const Text& v) {
    Forward("setAttributionKey", {T(v)});
}
void AFSDK::trackAppLaunch() {
    Forward("trackAppLaunch", {});
}
void AFSDK::setAppID(const Text& v) {
    Forward("setAppID", {T(v)});
}

void AFSDK::trackEvent(const Text& eventName, const Text& eventValue) {
    TextMap values;
    if (eventValue && !eventValue->empty()) {
        values[*eventValue] = "";
    }
    trackRichEvent(eventName, values);
}

void AFSDK::trackRichEvent(const Text& eventName, const Lua::Table& eventValues) {
    TextMap values;
    for (auto& [key, value] : Dorva::External::ScriptCalls::Pairs(eventValues)) {
        if (!values.emplace(key, value).second) {
            Orrin::Throw(Orrin::ErrorKind::Argument,
                         fmt::format("trackRichEvent: the key \"{}\" comes twice", key));
        }
    }
    trackRichEvent(eventName, values);
}

void AFSDK::trackRichEvent(const Text& eventName, const TextMap& eventValues) {
    if (auto plugin = Plugin()) {
        plugin->CallStatic<void>("trackRichEvent", eventName, JavaMap(eventValues));
    }
}

void AFSDK::setIsDebug(bool v) {
    Forward("setIsDebug", {B(v)});
}
void AFSDK::setIsSandbox(bool v) {
    Forward("setIsSandbox", {B(v)});
}
void AFSDK::getConversionData() {
    Forward("getConversionData", {});
}
AFSDK::Text AFSDK::getAttributionId() {
    auto plugin = Plugin();
    return plugin ? plugin->CallStatic<Text>("getAttributionId") : std::nullopt;
}
void AFSDK::handleOpenUrl(const Text& a, const Text& b, const Text& c) {
    Forward("handleOpenUrl", {T(a), T(b), T(c)});
}
void AFSDK::enableUninstallTracking(const Text& v) {
    Forward("enableUninstallTracking", {T(v)});
}
void AFSDK::updateServerUninstallToken(const Text& v) {
    Forward("updateServerUninstallToken", {T(v)});
}
void AFSDK::setDeviceTrackingDisabled(bool v) {
    Forward("setDeviceTrackingDisabled", {B(v)});
}
void AFSDK::setAndroidIdData(const Text& v) {
    Forward("setAndroidIdData", {T(v)});
}
void AFSDK::stopTracking(bool v) {
    Forward("stopTracking", {B(v)});
}
void AFSDK::setAdditionalData(const TextMap& v) {
    Forward("setAdditionalData", {M(v)});
}
void AFSDK::setAppInviteOneLinkID(const Text& v) {
    Forward("setAppInviteOneLinkID", {T(v)});
}
void AFSDK::generateUserInviteLink(const TextMap& p, const Text& a, const Text& b, const Text& c) {
    Forward("generateUserInviteLink", {M(p), T(a), T(b), T(c)});
}
void AFSDK::trackCrossPromoteImpression(const Text& a, const Text& b) {
    Forward("trackCrossPromoteImpression", {T(a), T(b)});
}
void AFSDK::trackAndOpenStore(const Text& a, const Text& b, const TextMap& m) {
    Forward("trackAndOpenStore", {T(a), T(b), M(m)});
}
void AFSDK::setPreinstallAttribution(const Text& a, const Text& b, const Text& c) {
    Forward("setPreinstallAttribution", {T(a), T(b), T(c)});
}
void AFSDK::setMinTimeBetweenSessions(std::int32_t seconds) {
    Forward("setMinTimeBetweenSessions", {Orrin::NumberText::ToString(seconds)});
}
