#pragma once
// The one component that logs the application's pause and resume with the screen size, and
// then calls "OnApplicationPause" of its script table, if one is set, with the table and the
// pause flag. It lives on "ApplicationPause", an object kept across scene loads.
#include "host/object/ScriptComponent.h"
#include "lua/Stack.h"

namespace Dorva {

class ApplicationPauseLua : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ApplicationPauseLua, Orrin::ScriptComponent)
public:
    /// The running host's instance, made with its object at first use.
    static ApplicationPauseLua& GetInstance();

    void SetData(Lua::Table lua) { m_lua = std::move(lua); }
    void OnApplicationPause(bool paused) override;

private:
    Lua::Table m_lua;
};

}  // namespace Dorva
