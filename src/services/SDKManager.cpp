/*
 * Connects the SDK's result events to the functions of the script table "SDKManager". A login
 * passes its tokens to the scripts and asks for the server list; the list goes over as JSON, and
 * then the game is started. A login error or a list that stays empty ends in the script's
 * `OnLoginError`. The manager, the message object and the exit handler live in one `ManagerState`
 * from `Services`, which the static methods reach through `State()`.
 */
#include "services/SDKManager.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/codecs/JSON.h"
#include "core/script/DorvaLua.h"
#include "host/object/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "lua/Stack.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKReceiver.h"
#include "services/DorvaSDKUtil.h"
#include "services/ScriptCalls.h"

#include <fmt/format.h>

using Dorva::External::DorvaSDK;
using Dorva::External::ScriptCalls;
using Dorva::External::Server;
using Orrin::Value;

namespace {

struct ManagerState {
    SDKManager manager;
    Orrin::Ref<Orrin::SceneObject> m_SdkObject;
    // Built by the first `Start` and reused by later ones, so each `Start` sets the same delegate.
    Dorva::External::ReceiveUnhandledMessageDelegate exitHandler;
};

ManagerState& State() {
    return Orrin::Services::Get<ManagerState>();
}

Value Text(const Dorva::External::Text& text) {
    return Value(text.value_or(""));
}

// Keys are added in the order the JSON is to show them, and their spelling is what the scripts
// receive, so renaming one changes the contract with them. Texts pass through `Text`, which turns
// an unset one into ""; the three flags keep their own type.
Value ServerValue(const Server& s) {
    auto m = std::make_shared<Orrin::ValueMap>();
    auto add = [&](const char* key, Value v) { m->Set(Value(key), std::move(v)); };
    add("id", Text(s.id));
    add("productId", Text(s.productId));
    add("regionId", Text(s.regionId));
    add("runningStatus", Text(s.runningStatus));
    add("onlineStatus", Text(s.onlineStatus));
    add("activitiesStatus", Text(s.activitiesStatus));
    add("serverName", Text(s.serverName));
    add("serverHost", Text(s.serverHost));
    add("serverPort", Text(s.serverPort));
    add("serverDate", Text(s.serverDate));
    add("serverStatus", Text(s.serverStatus));
    add("serverUrl", Text(s.serverUrl));
    add("serverSort", Text(s.serverSort));
    add("qxCheckServer", Text(s.qxCheckServer));
    add("unionServerId", Text(s.unionServerId));
    add("inited", Value(s.inited));
    add("initedtime", Text(s.initedtime));
    add("is_recommend", Value(s.is_recommend));
    add("isPrivate", Value(s.isPrivate));
    auto roles = std::make_shared<Orrin::ValueList>();
    // An absent role list leaves `roles` empty, so "roleInfo" is present either way and scripts
    // can walk it without a check.
    if (s.roleInfo) {
        for (const auto& r : *s.roleInfo) {
            auto role = std::make_shared<Orrin::ValueMap>();
            const std::pair<const char*, const Dorva::External::Text*> fields[] = {
                {"remark", &r.remark},           {"roleLevel", &r.roleLevel},
                {"roleCtime", &r.roleCtime},     {"vipLevel", &r.vipLevel},
                {"rolePower", &r.rolePower},     {"extension2", &r.extension2},
                {"roleBalance", &r.roleBalance}, {"extension1", &r.extension1},
                {"roleName", &r.roleName},       {"roleId", &r.roleId}};
            for (const auto& [key, value] : fields) {
                role->Set(Value(key), Text(*value));
            }
            roles->Add(Value(role));
        }
    }
    add("roleInfo", Value(roles));
    return Value(m);
}

}  // namespace

SDKManager& SDKManager::instance() {
    return State().manager;
}

Orrin::SceneObject* SDKManager::sdkObject() {
    return State().m_SdkObject.TryGet();
}

// Each call makes a new message object and points `m_SdkObject` at it. `DontDestroyOnLoad` keeps
// the object through scene changes, so answers that come after a scene load still find the
// receiver.
void SDKManager::Init() {
    Orrin::Log::Info("SDKManager instance Init");
    // The message object always carries its receiver: without it every answer would be lost.
    auto* object = new Orrin::SceneObject("DorvaSDK");
    object->AddComponent<Dorva::External::DorvaSDKReceiver>();
    Orrin::Object::DontDestroyOnLoad(object);
    State().m_SdkObject = Orrin::Ref<Orrin::SceneObject>(object);
}

// The lambdas hold the shared manager by reference, which relies on the `ManagerState` in
// `Services` outliving the events. Five handlers lead to its methods; the sixth deals with the
// exit message itself.
void SDKManager::Start() {
    Orrin::Log::Info("SDKManager instance Start");
    SDKManager& self = instance();
    DorvaSDK::onLoginSuccess().Set(Dorva::External::LoginSuccessDelegate(
        [&self](const std::string& a, const std::string& b, const std::string& c,
                const std::string& d,
                const std::string& e) { self.LoginSuccessHandler(a, b, c, d, e); }));
    DorvaSDK::onLoginError().Set(
        Dorva::External::ErrorDelegate([&self](std::int32_t code, const std::string& text) {
            self.LoginErrorHandler(code, text);
        }));
    DorvaSDK::onGetServerList().Set(Dorva::External::GetServerListDelegate(
        [&self](const std::vector<Server>& list) { self.GetServerListHandler(list); }));
    DorvaSDK::onInitServer().Set(Dorva::External::InitServerDelegate(
        [&self](const std::string& id) { self.InitServerHandler(id); }));
    DorvaSDK::onLogout().Set(Dorva::External::VoidDelegate([&self] { self.LogOutHandler(); }));
    auto& exit = State().exitHandler;
    if (!exit) {
        exit = Dorva::External::ReceiveUnhandledMessageDelegate(
            [](const std::string& op, const Value&) {
                if (op != "OnApplicationExit") {
                    return;
                }
                // Without a script state or a manager table there is nobody to tell, and the
                // application quits at once.
                if (lua_State* L = Dorva::DorvaLua::G()) {
                    Lua::Table manager = ScriptCalls::Table("SDKManager");
                    if (manager) {
                        // The probe leaves the table and the field on the stack; both answers are
                        // read before `lua_settop` drops them. A nil field is allowed and leads
                        // straight to `Quit`, while a value of another type throws before it.
                        int top = lua_gettop(L);
                        manager.ref->Push(L);
                        Lua::GetField(L, -1, "OnApplicationQuit");
                        bool present = !lua_isnil(L, -1);
                        bool function = lua_isfunction(L, -1);
                        lua_settop(L, top);
                        if (present && !function) {
                            Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                                         "SDKManager.OnApplicationQuit is not a function");
                        }
                        if (function) {
                            // `Call` logs an error raised inside the script and returns, so such
                            // an error does not stop the quit.
                            ScriptCalls::Call(manager, "OnApplicationQuit");
                        }
                    }
                }
                Orrin::Application::Quit();
            });
    }
    DorvaSDK::onReceiveUnhandledMessage().Set(exit);
}

void SDKManager::LoginSuccessHandler(const std::string& sso, const std::string& person,
                                     const std::string& userName, const std::string& userId,
                                     const std::string& channelUid) {
    vqsso = sso;
    vqperson = person;
    // The tokens go over before the list is requested, so the scripts hold them when servers
    // arrive. `Manager` throws when "SetVQ" is missing, and then no list is asked for.
    ScriptCalls::Manager(
        "SetVQ", {Value(sso), Value(person), Value(userName), Value(userId), Value(channelUid)});
    Orrin::Log::Info("Login Success!");
    Orrin::Log::Info("channelUid------------------" + channelUid);
    DorvaSDK::GetServerList({});
}

void SDKManager::LoginErrorHandler(std::int32_t retCode, const std::string& retMsg) {
    // Doubled braces print as one, so a code of 5 shows as "retCode: {5}".
    Orrin::Log::Info(
        fmt::format("<color=#ff0000>DorvaSDK LoginError (retCode: {{{}}}, retMsg: {{{}}}).</color>",
                    retCode, retMsg));
    Orrin::Log::Info("call LoginError!");
    ScriptCalls::Manager("OnLoginError", {Value(retCode), Value(retMsg)});
}

void SDKManager::GetServerListHandler(const std::vector<Server>& serverList) {
    if (serverList.empty()) {
        // The first empty list asks again and sets `loginNum` to 1; a second one in a row finds 1,
        // resets it to 0 and reports the failure, so the next login has its retry back.
        if (loginNum == 0) {
            DorvaSDK::GetServerList({});
            loginNum = 1;
            return;
        }
        Orrin::Log::Info("Get List Null!");
        loginNum = 0;
        ScriptCalls::Manager("OnLoginError", {Value("999"), Value("no server list")});
        return;
    }
    Orrin::Log::Info(fmt::format("Set List!{}", serverList.size()));
    std::string json = ServerListJson(serverList);
    Orrin::Log::Info("serverJson: " + json);
    ScriptCalls::Manager("SetServerListByJson", {Value(json)});
    Orrin::Log::Info("call start!");
    ScriptCalls::Manager("StartGame");
}

void SDKManager::InitServerHandler(const std::string&) {
    Orrin::Log::Info("Init Server Success!");
    Orrin::Log::Info("call SetDeviceInfo!");
    auto openId = DorvaSDK::GetOpenUUID();
    auto name = Dorva::External::DorvaSDKUtil::GetPackageName();
    auto version = Dorva::External::DorvaSDKUtil::GetPackageVersion();
    auto unionId = Dorva::External::DorvaSDKUtil::GetPackageMetaData("Tavrin.unionId");
    // Unlike `Text` above, an unset value stays an empty `Value` here, so scripts can tell it from
    // an empty text.
    auto text = [](const Dorva::External::Text& t) { return t ? Value(*t) : Value(); };
    ScriptCalls::Manager("SetDeviceInfo", {text(openId), text(name), text(version), text(unionId)});
}

void SDKManager::LogOutHandler() {
    Orrin::Log::Info("call LogOut!");
    // `Manager` would throw without scripts or their table; a logout checks both first and simply
    // ends.
    if (!ScriptCalls::HasScripts()) {
        return;
    }
    Lua::Table manager = ScriptCalls::Table("SDKManager");
    if (!manager) {
        return;
    }
    ScriptCalls::Call(manager, "SetVQ", {Value(""), Value("")});
    Orrin::Log::Info("setVqFunc null!");
}

// An empty vector gives {"target":[]}.
std::string SDKManager::ServerListJson(const std::vector<Server>& servers) {
    auto list = std::make_shared<Orrin::ValueList>();
    for (const Server& s : servers) {
        list->Add(ServerValue(s));
    }
    auto record = std::make_shared<Orrin::ValueMap>();
    record->Set(Value("target"), Value(list));
    return Dorva::JSON::Stringify(Value(record));
}
