#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "lua/Stack.h"
#include "scriptapi/registries/BindExtension.h"
#include "scriptapi/registries/Placement.h"

namespace Dorva {

using Self = BindExtension::ScriptComponentExtension;

namespace {

Orrin::Transform& TransformOf(lua_State* state) {
    auto& component = static_cast<Orrin::ScriptComponent&>(
        Placement::Receiver(state, Lua::TryClassFor<Orrin::ScriptComponent>(state)));
    return component.transform();
}

}  // namespace

void Self::reg(lua_State* state) {
    if (const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::ScriptComponent>(state)) {
        Placement::AddTransformAccessors<&TransformOf>(state, *cls);
        Placement::AddRectAccessors<&TransformOf>(state, *cls);
    }
}

int Self::GetProperty(lua_State* state, Property property) {
    return Placement::Get(state, &TransformOf, static_cast<Placement::Value>(property));
}

int Self::SetProperty(lua_State* state, Property property) {
    return Placement::Set(state, &TransformOf, static_cast<Placement::Value>(property));
}

}  // namespace Dorva
