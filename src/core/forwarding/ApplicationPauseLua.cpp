/*
 * Shares one pause-forwarding component through a reference kept in Services, and passes pause
 * changes on to Lua. GetInstance creates the component when that reference yields nothing. The
 * table given by SetData lives on the component, so it lasts as long as the component does.
 */
#include "core/forwarding/ApplicationPauseLua.h"

#include "base/Services.h"
#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/platform/Screen.h"

#include <fmt/format.h>

namespace Dorva {

ORRIN_DEFINE_TYPE(ApplicationPauseLua, "ApplicationPauseLua")

namespace {

struct PauseState {
    Orrin::Ref<ApplicationPauseLua> s_insance;
};

}  // namespace

ApplicationPauseLua& ApplicationPauseLua::GetInstance() {
    auto& state = Orrin::Services::Get<PauseState>();
    if (ApplicationPauseLua* instance = state.s_insance.TryGet()) {
        return *instance;
    }
    auto* object = new Orrin::SceneObject("ApplicationPause");
    auto& instance = object->AddComponent<ApplicationPauseLua>();
    // Without this a scene load would take the object away, and the next call would make a new
    // instance that has no table.
    Orrin::Object::DontDestroyOnLoad(object);
    state.s_insance = Orrin::Ref<ApplicationPauseLua>(&instance);
    return instance;
}

void ApplicationPauseLua::OnApplicationPause(bool paused) {
    Orrin::Log::Info(fmt::format("OnApplicationPause : {}  {}x{}", paused ? "True" : "False",
                                 Orrin::Screen::width(), Orrin::Screen::height()));
    if (m_lua) {
        DorvaLua::CallMethod(m_lua, "OnApplicationPause", {Orrin::Value(m_lua.ref), paused});
    }
}

}  // namespace Dorva
