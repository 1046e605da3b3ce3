#pragma once
// A script state with every registry run in registry order, as the binding pass leaves it,
// and a record of every message logged (info included).
#include "host/platform/Log.h"
#include "lua/ScriptFixture.h"
#include "scriptapi/registries/Registries.h"

#include <string>
#include <vector>

namespace Dorva::Testing {

class BindingsFixture : public Orrin::Testing::ScriptFixture {
protected:
    BindingsFixture() {
        m_listener = Orrin::LogMessageReceived(
            [this](const std::string& text, const std::string&, Orrin::LogType type) {
                messages.push_back({text, type});
            });
        Orrin::Log::messageReceived().Add(m_listener);
        // Without a progress callback the pass runs every entry inside this call.
        auto pass = Lua::BindingPass(L, Dorva::BindRegistries(), nullptr, nullptr);
        Orrin::Wait next;
        while (pass->Resume(next)) {
        }
    }
    ~BindingsFixture() override { Orrin::Log::messageReceived().Remove(m_listener); }

    struct Message {
        std::string text;
        Orrin::LogType type;
    };
    std::vector<Message> messages;

private:
    Orrin::LogMessageReceived m_listener;
};

}  // namespace Dorva::Testing
