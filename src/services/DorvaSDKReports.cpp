// Role reports and the developer purchase notice.
#include "base/Error.h"
#include "base/text/NumberText.h"
#include "base/time/DateTime.h"
#include "core/codecs/JSON.h"
#include "core/framework/DorvaHelper.h"
#include "host/platform/Log.h"
#include "host/web/WebRequest.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKUtil.h"
#include "services/ScriptCalls.h"

#include <fmt/format.h>

namespace Dorva::External {

namespace {

using Orrin::JavaObject;

void SendRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                  const Text& roleLevel, std::int64_t roleCTime,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    auto map = JavaObject::New("java.util.HashMap");
    if (map) {
        // Any map's "put" takes two objects; the texts pass as Java strings.
        for (const auto& [key, value] : entries) {
            map->Call<void>("put", key, value);
        }
    }
    DorvaSDKUtil::CallStaticOn<void>(Orrin::JavaClass::Find(DorvaSDK::kSdkClass), "SubmitRoleInfo",
                                     DorvaSDK::PhaseName(phase), roleId, roleName, roleLevel,
                                     roleCTime, map);
}

}  // namespace

std::string DorvaSDK::PhaseName(std::int32_t phase) {
    static constexpr const char* kNames[] = {"enterServer", "createRole", "upgrade", "userCode",
                                             "logout"};
    return phase >= 1 && phase <= 5 ? kNames[phase - 1] : "unknown";
}

void DorvaSDK::SubmitRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                              const Text& roleLevel, std::int64_t roleCTime) {
    SendRoleInfo(phase, roleId, roleName, roleLevel, roleCTime, {});
}

void DorvaSDK::SubmitRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                              const Text& roleLevel, std::int64_t roleCTime,
                              const Lua::Table& data) {
    SendRoleInfo(phase, roleId, roleName, roleLevel, roleCTime, ScriptCalls::Pairs(data));
}

void DorvaSDK::SubmitRoleInfo(std::int32_t phase, const Text& roleId, const Text& roleName,
                              const Text& roleLevel, std::int64_t roleCTime,
                              const std::map<std::string, std::string>& data) {
    SendRoleInfo(phase, roleId, roleName, roleLevel, roleCTime, {data.begin(), data.end()});
}

// ---- The developer purchase notice --------------------------------------------------------

void DorvaSDK::Purchase(const Text& host, std::int32_t accountid, const Text& uid,
                        const Text& uname, std::int32_t voucherId, std::int32_t golds,
                        std::int32_t amount) {
    DorvaHelper::StartCoroutine(
        PurchaseNotify(host, accountid, uid, uname, voucherId, golds, amount));
}

Orrin::Routine DorvaSDK::PurchaseNotify(Text host, std::int32_t accountid, Text uid, Text uname,
                                        std::int32_t voucherId, std::int32_t golds,
                                        std::int32_t amount) {
    std::string orderTime = Orrin::NumberText::ToString(
        (Orrin::DateTime::UtcNow().ticks() - Orrin::DateTime::UnixEpochTicks) /
        Orrin::TimeSpan::TicksPerSecond);
    auto inner = std::make_shared<Orrin::ValueMap>();
    inner->Set(Orrin::Value("partnersorderid"),
               Orrin::Value(fmt::format("{}_{}_{}", uid.value_or(""), voucherId, orderTime)));
    inner->Set(Orrin::Value("cid"), Orrin::Value(std::int32_t{101}));
    auto outer = std::make_shared<Orrin::ValueMap>();
    outer->Set(Orrin::Value("ext"), Orrin::Value(JSON::Stringify(Orrin::Value(inner))));

    Orrin::WebForm form;
    form.AddField("uid", Orrin::NumberText::ToString(accountid));
    form.AddField("uname", uname.value_or(""));
    form.AddField("amount", Orrin::NumberText::ToString(amount));
    form.AddField("balance", "0");
    form.AddField("golds", Orrin::NumberText::ToString(golds));
    form.AddField("orderid", orderTime);
    form.AddField("api_token", noticeToken());
    form.AddField("isDev", "1");
    form.AddField("vtime", Orrin::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    form.AddField("ext", JSON::Stringify(Orrin::Value(outer)));
    auto request = Orrin::WebRequest::Post(
        fmt::format("http://{}?_a=C_platform_notifyVouchMsg&v=1.0", host.value_or("")), form);
    request->Send();
    while (!request->isDone()) {
        co_await Orrin::NextFrame();
    }
    if (request->error().empty()) {
        Orrin::Log::Info("PurchaseNotify Complete:" + request->text());
    } else {
        Orrin::Log::Error("PurchaseNotify error:" + request->error());
    }
}

}  // namespace Dorva::External
