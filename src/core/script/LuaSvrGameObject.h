#pragma once
// The component on the persistent object "LuaSvrProxy": carries the binding pass, runs the
// per-frame script tick and the table views' refresh, and takes the Java side's calls of script
// functions.
#include "base/Callback.h"
#include "host/object/ScriptComponent.h"

#include <functional>

struct lua_State;

namespace Dorva {

class LuaSvrGameObject : public Orrin::ScriptComponent {
    ORRIN_OBJECT(LuaSvrGameObject, Orrin::ScriptComponent)
public:
    lua_State* state = nullptr;
    Orrin::Action onUpdate;

    void Update() override;
    bool OnMessage(std::string_view method, const std::string& text) override;

    /// {"tableName", "functionName", "param1"?, "param2"?}: calls that script function.
    void JavaCallLuaFunction(const std::string& jsonParam);
    void OnCustomerServiceInitialized(const std::string& text);
    void init() {}

    /// Refreshes every table view whose data changed; set by the UI layer.
    static void SetTableViewUpdate(std::function<void()> update);
};

}  // namespace Dorva
