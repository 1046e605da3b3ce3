#pragma once
// A script state with every registry run in registry order, as the binding pass leaves it,
// and a record of every message logged (info included).
#include "host/platform/Log.h"
#include "lua/ScriptFixture.h"
#include "scriptapi/registries/Registries.h"

#include <algorithm>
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
        std::vector<Registry> ordered = Registries();
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Registry& a, const Registry& b) { return a.number < b.number; });
        for (const Registry& registry : ordered) {
            for (auto reg : registry.GetBindList()) {
                reg(L);
            }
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
