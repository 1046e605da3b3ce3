#include "services/DorvaSDKReceiver.h"

#include "base/Error.h"
#include "core/codecs/JSON.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "lua/Stack.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKReceiverRead.h"
#include "services/ScriptCalls.h"

#include <fmt/format.h>

namespace Dorva::External {

ORRIN_DEFINE_TYPE(DorvaSDKReceiver, "Dorva.External.DorvaSDKReceiver")

namespace {

using Orrin::Value;
using Orrin::ValueMap;

bool IsTokenKey(std::string_view key) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    };
    std::string k = lower(key);
    return k == "vqsso" || k == "vqperson";
}

// Where the value starting at `start` ends: after its closing bracket for an object or a list
// (brackets inside texts do not count), else at the next ',', '}' or ']'.
std::size_t EndOfValue(std::string_view text, std::size_t start) {
    std::size_t i = start;
    if (text[i] != '{' && text[i] != '[') {
        while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']') {
            ++i;
        }
        return i;
    }
    int depth = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; i += text[i] == '\\' ? 2 : 1) {
            }
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
        ++i;
    }
    return text.size();
}

// The text a JSON string literal stands for; escapes that do not decode stay as they are.
std::string Decode(std::string_view literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        char c = literal[i];
        if (c != '\\' || i + 1 >= literal.size()) {
            out += c;
            continue;
        }
        char e = literal[++i];
        if (e == 'u' && i + 4 < literal.size()) {
            unsigned code = 0;
            bool ok = true;
            for (int k = 1; k <= 4 && ok; ++k) {
                char h = literal[i + k];
                ok = std::isxdigit(static_cast<unsigned char>(h)) != 0;
                code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(h))
                                                             ? h - '0'
                                                             : std::tolower(h) - 'a' + 10);
            }
            if (ok && code < 0x80) {
                out += static_cast<char>(code);
                i += 4;
                continue;
            }
            out += "\\u";
            continue;
        }
        out += e;
    }
    return out;
}

std::vector<ServerRoleInfo> ReadRoles(const Orrin::ValueList& list) {
    std::vector<ServerRoleInfo> roles;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const Value& item = list.At(static_cast<std::int64_t>(i));
        if (item.kind() != Orrin::ValueKind::Map) {
            Orrin::Throw(Orrin::ErrorKind::Format,
                         fmt::format("SDK message: roleInfo[{}] is not an object", i));
        }
        const ValueMap& m = *item.AsMap();
        ServerRoleInfo r;
        r.remark = Read::Mandatory(m, "remark");
        r.roleLevel = Read::Mandatory(m, "roleLevel");
        r.roleCtime = Read::Mandatory(m, "roleCtime");
        r.vipLevel = Read::Mandatory(m, "vipLevel");
        r.rolePower = Read::Mandatory(m, "rolePower");
        r.extension2 = Read::Mandatory(m, "extension2");
        r.roleBalance = Read::Mandatory(m, "roleBalance");
        r.extension1 = Read::Mandatory(m, "extension1");
        r.roleName = Read::Mandatory(m, "roleName");
        r.roleId = Read::Mandatory(m, "roleId");
        roles.push_back(std::move(r));
    }
    return roles;
}

Server ReadServer(const ValueMap& m) {
    Server s;
    Text* texts[] = {&s.id,           &s.productId,        &s.regionId,     &s.runningStatus,
                     &s.onlineStatus, &s.activitiesStatus, &s.serverName,   &s.serverHost,
                     &s.serverPort,   &s.serverDate,       &s.serverStatus, &s.serverUrl,
                     &s.serverSort};
    const char* keys[] = {"id",           "productId",        "regionId",     "runningStatus",
                          "onlineStatus", "activitiesStatus", "serverName",   "serverHost",
                          "serverPort",   "serverDate",       "serverStatus", "serverUrl",
                          "serverSort"};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        *texts[i] = Read::Mandatory(m, keys[i]);
    }
    s.inited = Read::Boolean(m, "inited");
    s.initedtime = Read::Mandatory(m, "initedtime");
    s.unionServerId = Read::Mandatory(m, "unionServerId");
    const Value* recommend = Read::Find(m, "is_recommend");
    if (recommend == nullptr || recommend->kind() != Orrin::ValueKind::Int32) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     "SDK message: \"is_recommend\" is not a 32-bit whole number");
    }
    s.is_recommend = recommend->As<std::int32_t>();
    bool hasRoles = m.Contains(Value("roleInfo"));
    Orrin::Log::Warning(fmt::format("contatain roleInfo : {}", hasRoles ? "True" : "False"));
    if (hasRoles) {
        const Value* roles = Read::Find(m, "roleInfo");
        bool isList = roles->kind() == Orrin::ValueKind::List;
        Orrin::Log::Warning(fmt::format("roleInfo is null : {}", isList ? "False" : "True"));
        if (isList) {
            s.roleInfo = ReadRoles(*roles->AsList());
        }
    }
    return s;
}

void PurchaseScriptCall(const ValueMap& m) {
    // Its own failures are logged here; an error inside the script is the script host's.
    try {
        Lua::Table manager = ScriptCalls::Table("SDKManager");
        if (!manager) {
            Orrin::Log::Error("PurchaseSuccess call lua function SDKManager nil error");
            return;
        }
        ScriptCalls::Call(
            manager, "onPurchaseSuccess",
            {Value(Read::Mandatory(m, "money")), Value(Read::Optional(m, "partnersOrderId")),
             Value(Read::Optional(m, "priceLocale"))});
    } catch (const Orrin::Error&) {
        Orrin::Log::Error("PurchaseSuccess call lua function error");
    }
}

void CallLuaFunction(const ValueMap& m) {
    auto text = [&](const char* key) -> Text {
        const Value* v = Read::Find(m, key);
        return v != nullptr && v->isString() ? Text(v->AsString()) : std::nullopt;
    };
    Text tableName = text("tableName");
    if (!tableName) {
        Orrin::Throw(Orrin::ErrorKind::Format, "SDK message: \"tableName\" is missing");
    }
    Lua::Table table = ScriptCalls::Table(*tableName);
    if (!table) {
        return;
    }
    std::vector<Value> args;
    if (m.Contains(Value("param1"))) {
        Text first = text("param1");
        args.push_back(first ? Value(*first) : Value());
        if (m.Contains(Value("param2"))) {
            Text second = text("param2");
            args.push_back(second ? Value(*second) : Value());
        }
    }
    Text functionName = text("functionName");
    if (!functionName) {
        Orrin::Throw(Orrin::ErrorKind::Format, "SDK message: \"functionName\" is missing");
    }
    ScriptCalls::Call(table, *functionName, args);
}

}  // namespace

void DorvaSDKReceiver::Start() {
    Orrin::Object::DontDestroyOnLoad(&sceneObject());
}

bool DorvaSDKReceiver::OnMessage(std::string_view method, const std::string& text) {
    if (method != "OnMessageReceived") {
        return false;
    }
    // A message that does not read is reported as the delivery reports a failing handler, and
    // still counts as received.
    try {
        OnMessageReceived(text);
    } catch (const Orrin::Error& error) {
        Orrin::Log::Exception(error, "DorvaSDK.OnMessageReceived");
    }
    return true;
}

std::string DorvaSDKReceiver::Masked(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool maskNext = false;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            if (end >= text.size()) {
                // An unterminated text: a token may hide in it, so none of it is shown.
                out += maskNext || text.find("vq", i) != std::string_view::npos ||
                               text.find("VQ", i) != std::string_view::npos
                           ? "\"***"
                           : std::string(text.substr(i));
                return out;
            }
            std::string_view literal = text.substr(i + 1, end - i - 1);
            if (maskNext) {
                out += "\"***\"";
                maskNext = false;
            } else {
                out += text.substr(i, end - i + 1);
                std::size_t next = end + 1;
                while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) {
                    ++next;
                }
                if (IsTokenKey(Decode(literal))) {
                    if (next >= text.size() || text[next] != ':') {
                        // A token key out of place: whatever follows may be its value.
                        out += "***";
                        return out;
                    }
                    maskNext = true;
                }
            }
            i = end + 1;
            continue;
        }
        if (maskNext && c != ':' && !std::isspace(static_cast<unsigned char>(c))) {
            // A token that is no text: hidden to the end of its value, nested parts and the
            // texts inside them included.
            i = EndOfValue(text, i);
            out += "***";
            maskNext = false;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

void DorvaSDKReceiver::OnMessageReceived(const std::string& message) {
    Orrin::Log::Info("OnMessageReceived:" + Masked(message));
    Value parsed;
    try {
        parsed = JSON::Parse(message);
    } catch (const Orrin::Error&) {
        return;  // malformed beyond the reader's limits: as silent as other malformed text
    }
    if (parsed.kind() != Orrin::ValueKind::Map) {
        return;
    }
    const ValueMap& m = *parsed.AsMap();
    std::string op = Read::Mandatory(m, "op");
    if (op == "LoginSuccess") {
        DorvaSDK::ClearLoggedOut();
        if (DorvaSDK::onLoginSuccess().empty()) {
            return;
        }
        std::string channelUid = Read::Optional(m, "channelUid");
        std::string vqsso = Read::Mandatory(m, "vqsso");
        std::string vqperson = Read::Mandatory(m, "vqperson");
        std::string userName = Read::Mandatory(m, "userName");
        std::string userId = Read::Mandatory(m, "userId");
        DorvaSDK::onLoginSuccess().Raise(vqsso, vqperson, userName, userId, channelUid);
    } else if (op == "LoginError") {
        if (!DorvaSDK::onLoginError().empty()) {
            std::int32_t code = Read::Integer(m, "retCode");
            DorvaSDK::onLoginError().Raise(code, Read::Mandatory(m, "retMsg"));
        }
    } else if (op == "PurchaseComplete") {
        if (!DorvaSDK::onPurchaseComplete().empty()) {
            DorvaSDK::onPurchaseComplete().Raise(Read::Mandatory(m, "partnersOrderId"));
        }
    } else if (op == "PurchaseSuccess") {
        if (!DorvaSDK::onPurchaseSuccess().empty()) {
            DorvaSDK::onPurchaseSuccess().Raise(Read::Float(m, "money"));
        }
        PurchaseScriptCall(m);
    } else if (op == "PurchaseError") {
        if (!DorvaSDK::onPurchaseError().empty()) {
            std::int32_t code = Read::Integer(m, "retCode");
            std::string text = Read::Mandatory(m, "retMsg");
            DorvaSDK::onPurchaseError().Raise(code, text, Read::Mandatory(m, "partnersOrderId"));
        }
    } else if (op == "SMSPaySuccess") {
        if (!DorvaSDK::onSMSPaySuccess().empty()) {
            std::string itemCode = Read::Mandatory(m, "itemCode");
            DorvaSDK::onSMSPaySuccess().Raise(itemCode, Read::Mandatory(m, "channel"));
        }
    } else if (op == "SMSPayError") {
        if (!DorvaSDK::onSMSPayError().empty()) {
            std::int32_t code = Read::Integer(m, "retCode");
            DorvaSDK::onSMSPayError().Raise(code, Read::Mandatory(m, "retMsg"));
        }
    } else if (op == "SMSPayCancel") {
        DorvaSDK::onSMSPayCancel().Raise();
    } else if (op == "InitServer") {
        if (!DorvaSDK::onInitServer().empty()) {
            DorvaSDK::onInitServer().Raise(Read::Mandatory(m, "serverId"));
        }
    } else if (op == "GetServerList") {
        if (!DorvaSDK::onGetServerList().empty()) {
            DorvaSDK::onGetServerList().Raise(ParseServerList(Read::Mandatory(m, "serverList")));
        }
    } else if (op == "CloseWebView") {
        DorvaSDK::onWebClose().Raise();
    } else if (op == "Logout") {
        DorvaSDK::onLogout().Raise();
    } else if (op == "CallLuaFunction") {
        CallLuaFunction(m);
    } else if (!DorvaSDK::onReceiveUnhandledMessage().empty()) {
        DorvaSDK::onReceiveUnhandledMessage().Raise(op, parsed);
    }
}

std::vector<Server> DorvaSDKReceiver::ParseServerList(const std::string& serverList) {
    Orrin::Log::Warning("ParseServerList.serverList==" + serverList);
    std::vector<Server> servers;
    Value parsed;
    try {
        parsed = JSON::Parse(serverList);
    } catch (const Orrin::Error&) {
        return servers;
    }
    if (parsed.kind() != Orrin::ValueKind::Map) {
        return servers;
    }
    const Value* list = Read::Find(*parsed.AsMap(), "servers");
    if (list == nullptr || list->kind() != Orrin::ValueKind::List) {
        return servers;
    }
    for (std::size_t i = 0; i < list->AsList()->Count(); ++i) {
        const Value& item = list->AsList()->At(static_cast<std::int64_t>(i));
        if (item.kind() == Orrin::ValueKind::Map) {
            servers.push_back(ReadServer(*item.AsMap()));
        }
    }
    return servers;
}

}  // namespace Dorva::External
