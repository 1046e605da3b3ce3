#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Stack.h"
#include "scriptapi/registries/BindExtension.h"
#include "scriptapi/registries/Placement.h"

namespace Dorva {

using Self = BindExtension::SceneObjectExtension;

namespace {

Orrin::Transform& TransformOf(lua_State* state) {
    auto& object = static_cast<Orrin::SceneObject&>(
        Placement::Receiver(state, Lua::TryClassFor<Orrin::SceneObject>(state)));
    return object.transform();
}

}  // namespace

void Self::reg(lua_State* state) {
    if (const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::SceneObject>(state)) {
        Placement::AddTransformAccessors<&TransformOf>(state, *cls);
    }
}

int Self::GetProperty(lua_State* state, Property property) {
    return Placement::Get(state, &TransformOf, static_cast<Placement::Value>(property));
}

int Self::SetProperty(lua_State* state, Property property) {
    return Placement::Set(state, &TransformOf, static_cast<Placement::Value>(property));
}

}  // namespace Dorva
