#pragma once
// Calls "FixedUpdate" of its script table, with the table and the physics step in seconds, in
// every physics step. Without a table, or when the table lacks the function, each step fails
// with the script host's error (logged by the frame).
#include "host/object/ScriptComponent.h"
#include "lua/Stack.h"

namespace Dorva {

class FixedUpdateCallLua : public Orrin::ScriptComponent {
    ORRIN_OBJECT(FixedUpdateCallLua, Orrin::ScriptComponent)
public:
    void SetData(Lua::Table lua) { m_lua = std::move(lua); }
    void FixedUpdate() override;

private:
    Lua::Table m_lua;
};

}  // namespace Dorva
