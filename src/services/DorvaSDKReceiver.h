#pragma once
// The component on the SDK message object "DorvaSDK": each JSON answer of the Java side, chosen
// by its "op", becomes one of the facade's result events, or a call of a script function.
//
// Malformed text, or text that is no JSON object, is dropped without a word. A message whose
// fields do not read (a mandatory text missing, a number out of range) throws, so that the
// host's message delivery logs it; the next message is handled as usual.
#include "base/Value.h"
#include "host/object/ScriptComponent.h"
#include "services/DorvaSDKTypes.h"

#include <string>
#include <vector>

namespace Dorva::External {

class DorvaSDKReceiver : public Orrin::ScriptComponent {
    ORRIN_OBJECT(DorvaSDKReceiver, Orrin::ScriptComponent)
public:
    void Start() override;
    bool OnMessage(std::string_view method, const std::string& text) override;

    /// Handles one message, as the delivery does.
    void OnMessageReceived(const std::string& message);
    /// The records of a server-list text; throws for a server that does not read.
    static std::vector<Server> ParseServerList(const std::string& serverList);
    /// The message with the values of the login token keys hidden, also in malformed text.
    static std::string Masked(std::string_view message);
};

}  // namespace Dorva::External
