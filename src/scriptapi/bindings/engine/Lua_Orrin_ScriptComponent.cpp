#include "scriptapi/bindings/engine/Lua_Orrin_ScriptComponent.h"

#include "host/object/ScriptComponent.h"
#include "lua/Class.h"
#include "lua/RoutineForms.h"

namespace Dorva {

void Lua_Orrin_ScriptComponent::reg(lua_State* state) {
    using Orrin::ScriptComponent;
    Lua::Class<ScriptComponent, Orrin::Behaviour>(state, "Orrin.ScriptComponent")
        .Method(
            "CancelInvoke", +[](ScriptComponent& c) { c.CancelInvoke(); })
        .Method(
            "CancelInvoke", +[](ScriptComponent& c, std::string name) { c.CancelInvoke(name); })
        .Method(
            "IsInvoking", +[](ScriptComponent& c) { return c.IsInvoking(); })
        .Method(
            "IsInvoking", +[](ScriptComponent& c, std::string name) { return c.IsInvoking(name); })
        .Method(
            "StartRoutine",
            +[](ScriptComponent& c, const Lua::RoutineArg& routine) {
                routine.routine->Start(c);
                return routine.routine;
            })
        .Method(
            "StopRoutine",
            +[](ScriptComponent&, const std::shared_ptr<Lua::RoutineValue>& routine) {
                if (routine) {
                    routine->Stop();
                }
            })
        .Method("StopAllRoutines", &ScriptComponent::StopAllRoutines);
}

}  // namespace Dorva
