#include "services/DorvaSDKUtil.h"

#include "base/Error.h"
#include "base/ExceptionName.h"
#include "base/Services.h"
#include "base/text/NumberText.h"
#include "base/time/DateTime.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

namespace Dorva::External {

using Orrin::JavaArgs;
using Orrin::JavaClass;
using Orrin::JavaType;
using Orrin::Value;

namespace {

constexpr const char* kUtilClass = "com.tavrin.lorvex.LorvexUtil";
constexpr const char* kScreenClass = "com.tavrin.lorvex.ScreenDetector";
constexpr const char* kActivityClass = "com.tavrin.lorvex.LorvexActivity";

struct UtilState {
    bool ready = false;
    JavaTarget m_DorvaToolsPlugin;
    JavaTarget player;
    JavaTarget activity;
    Orrin::Event<DorvaSDKUtil::LogDelegate> logCallback;
    Orrin::LogMessageReceived hook;
    // True while `logCallback` runs: what it logs is not handed to it again.
    bool forwarding = false;

    ~UtilState() {
        if (hook) {
            Orrin::Log::messageReceived().Remove(hook);
        }
    }
};

void OnLogMessage(UtilState& state, const std::string& text, Orrin::LogType type) {
    if (type != Orrin::LogType::Error && type != Orrin::LogType::Assert &&
        type != Orrin::LogType::Exception) {
        return;
    }
    if (state.logCallback.empty() || state.forwarding) {
        return;
    }
    state.forwarding = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{state.forwarding};
    state.logCallback.Raise(text, std::string(), static_cast<int>(type));
}

}  // namespace

JavaTarget FindOnce(const char* className) {
    // A class the game's class path lacks leaves its target absent for the run; it is reported
    // once here instead of failing every later call.
    try {
        return JavaClass::Find(className);
    } catch (const Orrin::Error& error) {
        Orrin::Log::Error(
            fmt::format("Java class {} is not there: {}", className, error.message()));
        return nullptr;
    }
}

namespace {

UtilState& State() {
    auto& state = Orrin::Services::Get<UtilState>();
    if (!state.ready) {
        state.ready = true;
        state.hook = Orrin::LogMessageReceived(
            [&state](const std::string& text, const std::string&, Orrin::LogType type) {
                OnLogMessage(state, text, type);
            });
        Orrin::Log::messageReceived().Add(state.hook);
        state.m_DorvaToolsPlugin = FindOnce(DorvaSDKUtil::kToolsClass);
        state.player = JavaClass::Find(DorvaSDKUtil::kPlayerClass);
        if (state.player) {
            state.activity =
                Orrin::JavaObjectOf(state.player->GetStatic("currentActivity", JavaType::Object));
        }
    }
    return state;
}

// A class proxy of a helper-library class for one static call with the activity first.
template <class R, class... A>
R WithActivity(const char* className, const char* method, const A&... args) {
    auto cls = JavaClass::Find(className);
    if (!cls) {
        return R{};
    }
    JavaTarget activity = DorvaSDKUtil::CurrentActivity();
    return cls->CallStatic<R>(method, activity, args...);
}

template <class R, class... A>
R UtilStatic(const char* method, const A&... args) {
    auto cls = JavaClass::Find(kUtilClass);
    if (!cls) {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        } else {
            return;
        }
    }
    return cls->CallStatic<R>(method, args...);
}

// An instance method of the object in LorvexActivity's "currentActivity".
template <class R, class... A>
R OnHelperActivity(const char* method, const A&... args) {
    JavaTarget activity = DorvaSDKUtil::CurrentActivity(kActivityClass);
    if (!activity) {
        if (!Orrin::JavaClass::Find(kActivityClass)) {
            return R{};
        }
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     fmt::format("{}.currentActivity is null", kActivityClass));
    }
    return activity->Call<R>(method, args...);
}

}  // namespace

Orrin::Event<DorvaSDKUtil::LogDelegate>& DorvaSDKUtil::logCallback() {
    return State().logCallback;
}
const JavaTarget& DorvaSDKUtil::tools() {
    return State().m_DorvaToolsPlugin;
}
const JavaTarget& DorvaSDKUtil::activity() {
    return State().activity;
}

JavaTarget DorvaSDKUtil::CurrentActivity(const std::string& className) {
    auto cls = JavaClass::Find(className);
    if (!cls) {
        return nullptr;
    }
    return Orrin::JavaObjectOf(cls->GetStatic("currentActivity", JavaType::Object));
}

void DorvaSDKUtil::InitChatSDK() {
    // The chat SDK is an optional peer: whatever it does on start-up must not keep the game from
    // starting. Only Java runs between here and the catch, no script.
    try {
        auto chat = JavaClass::Find("com.tavrin.parlo.Parlo");
        JavaTarget activity = CurrentActivity();
        if (!chat || !activity) {
            return;
        }
        JavaTarget context = activity->Call<JavaTarget>("getApplicationContext");
        chat->CallStatic<void>("init", context,
                               Text(Orrin::DeviceInfo::current().deviceUniqueIdentifier));
    } catch (const std::exception& error) {
        Orrin::Log::Error(fmt::format("the chat SDK did not start: {}", error.what()));
    }
}

// ---- Generic helpers ----------------------------------------------------------------------

Value DorvaSDKUtil::Call(const JavaTarget& target, const std::string& method, JavaType result,
                         const JavaArgs& args) {
    State();
    return target ? target->Call(method, result, args) : Value();
}
Value DorvaSDKUtil::CallStatic(const JavaTarget& target, const std::string& method, JavaType result,
                               const JavaArgs& args) {
    State();
    return target ? target->CallStatic(method, result, args) : Value();
}
Value DorvaSDKUtil::Get(const JavaTarget& target, const std::string& field, JavaType type) {
    State();
    return target ? target->Get(field, type) : Value();
}
Value DorvaSDKUtil::GetStatic(const JavaTarget& target, const std::string& field, JavaType type) {
    State();
    return target ? target->GetStatic(field, type) : Value();
}
void DorvaSDKUtil::Set(const JavaTarget& target, const std::string& field, const Value& v) {
    State();
    if (target) {
        target->Set(field, v);
    }
}
void DorvaSDKUtil::SetStatic(const JavaTarget& target, const std::string& field, const Value& v) {
    State();
    if (target) {
        target->SetStatic(field, v);
    }
}
void DorvaSDKUtil::CallActivity(const std::string& method, const JavaArgs& args) {
    Call(activity(), method, JavaType::Void, args);
}
void DorvaSDKUtil::CallStaticActivity(const std::string& method, const JavaArgs& args) {
    CallStatic(activity(), method, JavaType::Void, args);
}

JavaTarget DorvaSDKUtil::ConvertToJavaObject(const Value& value) {
    State();
    switch (value.kind()) {
        case Orrin::ValueKind::Nil:
            return Orrin::JavaObject::New("java.lang.Object");
        case Orrin::ValueKind::Int32:
            return Orrin::JavaObject::New("java.lang.Integer", {value});
        case Orrin::ValueKind::Int64:
            return Orrin::JavaObject::New("java.lang.Long", {value});
        case Orrin::ValueKind::Float:
            return Orrin::JavaObject::New("java.lang.Float", {value});
        case Orrin::ValueKind::Double:
            return Orrin::JavaObject::New("java.lang.Double", {value});
        case Orrin::ValueKind::Bool:
            return Orrin::JavaObject::New("java.lang.Boolean", {value});
        case Orrin::ValueKind::String:
            return Orrin::JavaObject::New("java.lang.String", {value});
        case Orrin::ValueKind::UInt64:
            return Orrin::JavaObject::New("java.lang.String",
                                          {Value(Orrin::NumberText::ToString(value.AsUnsigned()))});
        default:
            return Orrin::JavaObject::New("java.lang.String", {Value(value.Describe())});
    }
}

// ---- By-name helpers ----------------------------------------------------------------------

namespace {
template <class R>
R ByName(const std::string& clazz, const std::string& method, const Text& param) {
    State();
    auto cls = JavaClass::Find(clazz);
    if (!cls) {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        } else {
            return;
        }
    }
    return cls->CallStatic<R>(method, param);
}
}  // namespace

void DorvaSDKUtil::CallStaticVoid(const std::string& c, const std::string& m, const Text& p) {
    ByName<void>(c, m, p);
}
Text DorvaSDKUtil::CallStaticString(const std::string& c, const std::string& m, const Text& p) {
    return ByName<Text>(c, m, p);
}
std::int32_t DorvaSDKUtil::CallStaticInt(const std::string& c, const std::string& m,
                                         const Text& p) {
    return ByName<std::int32_t>(c, m, p);
}
bool DorvaSDKUtil::CallStaticBool(const std::string& c, const std::string& m, const Text& p) {
    return ByName<bool>(c, m, p);
}
std::int64_t DorvaSDKUtil::CallStaticLong(const std::string& c, const std::string& m,
                                          const Text& p) {
    return ByName<std::int64_t>(c, m, p);
}
float DorvaSDKUtil::CallStaticFloat(const std::string& c, const std::string& m, const Text& p) {
    return ByName<float>(c, m, p);
}

Text DorvaSDKUtil::CallJavaStaticFunction(const std::string& filePath,
                                          const std::string& functionName, const JavaArgs& args) {
    State();
    auto cls = JavaClass::Find(filePath);
    if (!cls) {
        return std::nullopt;
    }
    return Orrin::JavaObject::Read<Text>(cls->CallStatic(functionName, JavaType::String, args));
}

Text DorvaSDKUtil::CallJavaFunction(const std::string& filePath, const std::string& functionName,
                                    const JavaArgs& args) {
    State();
    auto cls = JavaClass::Find(filePath);
    if (!cls) {
        return std::nullopt;
    }
    auto activity = Orrin::JavaObjectOf(cls->GetStatic("currentActivity", JavaType::Object));
    if (!activity) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     fmt::format("{}.currentActivity is null", filePath));
    }
    return Orrin::JavaObject::Read<Text>(activity->Call(functionName, JavaType::String, args));
}

// ---- Package, paths, clipboard ------------------------------------------------------------

Text DorvaSDKUtil::GetPackageName() {
    return CallStaticOn<Text>(tools(), "GetPackageName");
}
Text DorvaSDKUtil::GetPackageVersion() {
    return CallStaticOn<Text>(tools(), "GetPackageVersion");
}
Text DorvaSDKUtil::GetPackagePath() {
    return CallStaticOn<Text>(tools(), "GetPackagePath");
}
Text DorvaSDKUtil::GetPackageSignature() {
    return CallStaticOn<Text>(tools(), "GetPackageSignature");
}
Text DorvaSDKUtil::GetPackageMetaData(const std::string& name) {
    return CallStaticOn<Text>(tools(), "GetPackageMetaData", name);
}
Text DorvaSDKUtil::GetPersistentDataPath() {
    return CallStaticOn<Text>(tools(), "GetPersistentDataPath");
}
Text DorvaSDKUtil::GetInternalDataPath() {
    return CallStaticOn<Text>(tools(), "GetInternalDataPath");
}
Text DorvaSDKUtil::GetObbPath() {
    return CallStaticOn<Text>(tools(), "GetObbPath");
}
void DorvaSDKUtil::SetClipboardData(const Text& data) {
    CallStaticOn<void>(tools(), "SetClipboardData", data);
}
void DorvaSDKUtil::LogHandledException(const Text& reason, const Text& stack) {
    CallStaticOn<void>(tools(), "LogHandledException", reason, stack);
}
void DorvaSDKUtil::LogHandledException(const std::exception& error) {
    auto* own = dynamic_cast<const Orrin::Error*>(&error);
    std::string message = own ? own->message() : error.what();
    LogHandledException(Text(Orrin::ExceptionTypeName(error) + ": " + message),
                        Text(std::string()));
}

// ---- Device -------------------------------------------------------------------------------

Text DorvaSDKUtil::GetWifiName() {
    State();
    return WithActivity<Text>(kUtilClass, "GetWifiName");
}
Text DorvaSDKUtil::GetAppName() {
    State();
    return WithActivity<Text>(kUtilClass, "GetAppName");
}
Text DorvaSDKUtil::GetSystemModel() {
    State();
    return UtilStatic<Text>("GetSystemModel");
}
Text DorvaSDKUtil::GetDeviceBrand() {
    State();
    return UtilStatic<Text>("GetDeviceBrand");
}
Text DorvaSDKUtil::GetIMEI() {
    State();
    return WithActivity<Text>(kUtilClass, "GetIMEI");
}
std::int32_t DorvaSDKUtil::GetWIFISignalStrength() {
    State();
    return WithActivity<std::int32_t>(kUtilClass, "GetWIFISignalStrength");
}
std::int32_t DorvaSDKUtil::GetTeleSignalStrength() {
    State();
    return WithActivity<std::int32_t>(kUtilClass, "GetTeleSignalStrength");
}
bool DorvaSDKUtil::IsWIFI() {
    State();
    return WithActivity<bool>(kUtilClass, "IsWIFI");
}
std::int32_t DorvaSDKUtil::GetScreenBrightness() {
    State();
    return UtilStatic<std::int32_t>("getScreenBrightness");
}
bool DorvaSDKUtil::SetScreenBrightness(float brightness) {
    State();
    // The general form with up to 7 significant digits: 0.5 is "0.5", 1 is "1".
    return UtilStatic<bool>("setScreenBrightness", Orrin::NumberText::ToString(brightness));
}
bool DorvaSDKUtil::StartAutoBrightness() {
    State();
    return UtilStatic<bool>("startAutoBrightness");
}
bool DorvaSDKUtil::StopAutoBrightness() {
    State();
    return UtilStatic<bool>("stopAutoBrightness");
}
bool DorvaSDKUtil::IsAutoBrightness() {
    State();
    return UtilStatic<bool>("isAutoBrightness");
}
void DorvaSDKUtil::ApplicationQuit() {
    State();
    UtilStatic<void>("ExitGame");
}
Text DorvaSDKUtil::GetCpuInfo() {
    State();
    return UtilStatic<Text>("getCpuName");
}
bool DorvaSDKUtil::GotoAPPRating(const Text& marketPackageName) {
    State();
    return WithActivity<bool>(kUtilClass, "GotoAPPRating", marketPackageName);
}
bool DorvaSDKUtil::SendVerifyCodeWithPhoneNumber(const Text& phoneNumber) {
    State();
    UtilStatic<void>("SendVerifyCodeWithPhoneNumber", phoneNumber);
    return true;
}
bool DorvaSDKUtil::BindPhoneWithPhoneNumber(const Text& phoneNumber, const Text& verifyCode) {
    State();
    UtilStatic<void>("BindPhoneWithPhoneNumber", phoneNumber, verifyCode);
    return true;
}
bool DorvaSDKUtil::IsNeedBindPhone() {
    State();
    return UtilStatic<bool>("IsNeedBindPhone");
}

bool DorvaSDKUtil::IsNotch() {
    State();
    return WithActivity<bool>(kScreenClass, "HasNotch");
}
bool DorvaSDKUtil::IsNotchSwitchOpen() {
    return IsNotch() && WithActivity<bool>(kScreenClass, "IsNotchSwitchOpen");
}
bool DorvaSDKUtil::HasNotchInHuawei() {
    State();
    return WithActivity<bool>(kScreenClass, "HasNotchInHuawei");
}
bool DorvaSDKUtil::HasNotchInXiaomi() {
    State();
    return WithActivity<bool>(kScreenClass, "HasNotchInXiaomi");
}
std::int32_t DorvaSDKUtil::GetNotchHeight() {
    State();
    return WithActivity<std::int32_t>(kScreenClass, "GetNotchHeight");
}

bool DorvaSDKUtil::HasPermissions(const Text& permissions) {
    State();
    return OnHelperActivity<bool>("HasPermissions", permissions);
}
bool DorvaSDKUtil::RequestPermissions(const Text& permissions, std::int32_t requestCode) {
    State();
    return OnHelperActivity<bool>("RequestPermissions", permissions, requestCode);
}
bool DorvaSDKUtil::ShouldShowRequestPermissionRationale(const Text& permission) {
    State();
    return OnHelperActivity<bool>("ShouldShowRequestPermissionRationale", permission);
}
bool DorvaSDKUtil::ManualOpenPhonePermissionSetting(const Text&, const Text&, const Text&,
                                                    const Text&, const Text&) {
    State();
    return OnHelperActivity<bool>("ManualOpenPhonePermissionSetting");
}

// ---- Type-keyed notifications -------------------------------------------------------------

void DorvaSDKUtil::AddLocalNotification(std::int32_t type, const Text& content,
                                        std::int64_t deltaSeconds, std::int64_t intervalSeconds) {
    CallStaticOn<void>(tools(), "AddLocalNotification", type, content, deltaSeconds,
                       intervalSeconds);
    Orrin::DateTime at = Orrin::DateTime::Now().AddSeconds(static_cast<double>(deltaSeconds));
    Orrin::Log::Info(fmt::format(
        "[LocalNotification] Scheduling a new notification of Type: {} at {} with Message: '{}'.",
        type, at.ToString("yyyy-MM-dd HH:mm:ss"), content.value_or("")));
}

void DorvaSDKUtil::RemoveLocalNotification(std::int32_t type) {
    CallStaticOn<void>(tools(), "RemoveLocalNotification", type);
    Orrin::Log::Info(
        fmt::format("[LocalNotification] Removed scheduled notification of Type: {}.", type));
}

}  // namespace Dorva::External
