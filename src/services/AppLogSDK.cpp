#include "services/AppLogSDK.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/text/NumberText.h"
#include "host/java/JavaObject.h"
#include "host/platform/Log.h"
#include "services/DorvaSDKUtil.h"

#include <fmt/format.h>

using Dorva::External::DorvaSDKUtil;
using Orrin::JavaClass;

namespace {

// The three class proxies, made at first use and kept for the run.
struct AppLogState {
    bool ready = false;
    std::shared_ptr<JavaClass> TeaAgentClass;
    std::shared_ptr<JavaClass> AppLogNewUtilsClass;
    std::shared_ptr<JavaClass> EventUtilsClass;
};

AppLogState& Classes() {
    auto& state = Orrin::Services::Get<AppLogState>();
    if (!state.ready) {
        state.ready = true;
        state.TeaAgentClass = JavaClass::Find("com.ss.android.common.applog.TeaAgent");
        state.AppLogNewUtilsClass = JavaClass::Find("com.ss.android.common.lib.AppLogNewUtils");
        state.EventUtilsClass = JavaClass::Find("com.ss.android.common.lib.EventUtils");
    }
    return state;
}
std::shared_ptr<JavaClass> Agent() {
    return Classes().TeaAgentClass;
}
std::shared_ptr<JavaClass> Events() {
    return Classes().EventUtilsClass;
}

std::string Trim(std::string text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

}  // namespace

void AppLogSDK::Init() {
    Text idText = DorvaSDKUtil::GetPackageMetaData("AppLogId");
    std::int32_t aid = 0;
    if (!idText || !Orrin::NumberText::TryParse(*idText, aid)) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("AppLogId \"{}\" is not a whole number", idText.value_or("")));
    }
    Text appName = DorvaSDKUtil::GetAppName();
    Text channel = DorvaSDKUtil::GetPackageMetaData("Tavrin.channel");
    auto activity = DorvaSDKUtil::CurrentActivity();
    auto builderClass = JavaClass::Find("com.ss.android.common.applog.TeaConfigBuilder");
    if (!builderClass) {
        return;
    }
    // Each step of the builder hands back the builder; a Java side that answers null is an error
    // for the caller, not a null to call into.
    auto expect = [](std::shared_ptr<Orrin::JavaObject> object, const char* step) {
        if (!object) {
            Orrin::Throw(Orrin::ErrorKind::MissingObject,
                         fmt::format("the analytics configuration's {} gave null", step));
        }
        return object;
    };
    auto builder = expect(
        builderClass->CallStatic<std::shared_ptr<Orrin::JavaObject>>("create", activity), "create");
    builder = expect(builder->Call<std::shared_ptr<Orrin::JavaObject>>("setAppName", appName),
                     "setAppName");
    builder = expect(builder->Call<std::shared_ptr<Orrin::JavaObject>>("setChannel", channel),
                     "setChannel");
    builder = expect(builder->Call<std::shared_ptr<Orrin::JavaObject>>("setAid", aid), "setAid");
    auto config = builder->Call<std::shared_ptr<Orrin::JavaObject>>("createTeaConfig");
    Agent()->CallStatic<void>("init", config);
    Text debug = DorvaSDKUtil::GetPackageMetaData("Tavrin.debugMode");
    Orrin::Log::Info("AppLogSDK.Debug:" + debug.value_or(""));
    if (!debug || debug->empty()) {
        SetDebug(false);
        return;
    }
    std::string word = Trim(*debug);
    for (char& c : word) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (word != "true" && word != "false") {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("Tavrin.debugMode \"{}\" is not a boolean", *debug));
    }
    SetDebug(word == "true");
}

void AppLogSDK::SetDebug(bool debug) {
    if (auto agent = Agent()) {
        agent->CallStatic<void>("setDebug", debug);
    }
}

void AppLogSDK::SetUserId(const Text& uid) {
    if (auto agent = Agent()) {
        agent->CallStatic<void>("setUserUniqueID", uid);
    }
}

void AppLogSDK::TrackCustomEvent(const Text& key, const Text& value) {
    auto params = Orrin::JavaObject::New("org.json.JSONObject");
    if (!params || !Classes().AppLogNewUtilsClass) {
        return;
    }
    if (value && !value->empty()) {
        params->Call<std::shared_ptr<Orrin::JavaObject>>("put", *value, std::string());
    }
    Classes().AppLogNewUtilsClass->CallStatic<void>("onEventV3", key, params);
}

void AppLogSDK::TrackRegister(const Text& method, bool issuccess) {
    if (auto events = Events()) {
        events->CallStatic<void>("setRegister", method, issuccess);
    }
}

void AppLogSDK::TrackLogin(const Text& channel, bool success) {
    if (auto events = Events()) {
        events->CallStatic<void>("setLogin", channel, success);
    }
}

void AppLogSDK::TrackAccessAcount(const Text& name, bool success) {
    if (auto events = Events()) {
        events->CallStatic<void>("setAccessAcount", name, success);
    }
}

void AppLogSDK::TrackUpdateLevel(std::int32_t level) {
    if (auto events = Events()) {
        events->CallStatic<void>("setUpdateLevel", level);
    }
}

void AppLogSDK::TrackPurchase(const Text& content_type, const Text& content_name,
                              const Text& content_id, std::int32_t content_num,
                              const Text& payment_channel, const Text& currency, bool is_success,
                              std::int32_t currency_amount) {
    if (auto events = Events()) {
        events->CallStatic<void>("setPurchase", content_type, content_name, content_id, content_num,
                                 payment_channel, currency, is_success, currency_amount);
    }
}
