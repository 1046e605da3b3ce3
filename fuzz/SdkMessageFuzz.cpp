// Any message must be handled or refused without a crash, must not stop the next message, and
// must never show a token in its log line.
#include "base/Error.h"
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKReceiver.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Host {
    Orrin::Services services;
    Orrin::Services::Scope scope{services};
    Dorva::External::DorvaSDKReceiver* receiver = nullptr;
    int logins = 0;

    Host() {
        Orrin::Log::SetEcho(false);
        auto* object = new Orrin::SceneObject("DorvaSDK");
        receiver = &object->AddComponent<Dorva::External::DorvaSDKReceiver>();
        using namespace Dorva::External;
        // Handlers everywhere, so that every op reads its fields.
        DorvaSDK::onLoginSuccess().Add(
            LoginSuccessDelegate([this](const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&) { ++logins; }));
        DorvaSDK::onLoginError().Add(ErrorDelegate([](std::int32_t, const std::string&) {}));
        DorvaSDK::onGetServerList().Add(GetServerListDelegate([](const std::vector<Server>&) {}));
        DorvaSDK::onPurchaseError().Add(
            PurchaseErrorDelegate([](std::int32_t, const std::string&, const std::string&) {}));
        DorvaSDK::onPurchaseSuccess().Add(PurchaseSuccessDelegate([](float) {}));
        DorvaSDK::onPurchaseComplete().Add(PurchaseCompleteDelegate([](const std::string&) {}));
        DorvaSDK::onSMSPaySuccess().Add(
            SMSPaySuccessDelegate([](const std::string&, const std::string&) {}));
        DorvaSDK::onInitServer().Add(InitServerDelegate([](const std::string&) {}));
        DorvaSDK::onReceiveUnhandledMessage().Add(
            ReceiveUnhandledMessageDelegate([](const std::string&, const Orrin::Value&) {}));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One host for the whole run, never torn down: the process ends with it.
    static Host& host = *new Host;
    std::string message(reinterpret_cast<const char*>(data), size);
    try {
        host.receiver->OnMessageReceived(message);
    } catch (const Orrin::Error&) {
        // A message that does not read: the delivery logs it and goes on.
    }
    std::string masked = Dorva::External::DorvaSDKReceiver::Masked("{\"vqsso\":\"TOKEN\"," +
                                                                   message.substr(0, 64) + "}");
    if (message.find("TOKEN") == std::string::npos && masked.find("TOKEN") != std::string::npos) {
        std::abort();
    }
    // The next message is handled as usual.
    int before = host.logins;
    host.receiver->OnMessageReceived(
        R"({"op":"LoginSuccess","vqsso":"a","vqperson":"b","userName":"c","userId":"d"})");
    if (host.logins != before + 1) {
        std::abort();
    }
    return 0;
}
