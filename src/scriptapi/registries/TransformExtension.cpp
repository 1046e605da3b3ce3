#include "host/object/Transform.h"
#include "lua/Stack.h"
#include "scriptapi/registries/BindExtension.h"
#include "scriptapi/registries/Placement.h"

namespace Dorva {

using Self = BindExtension::TransformExtension;

namespace {

Orrin::Transform& TransformOf(lua_State* state) {
    return static_cast<Orrin::Transform&>(
        Placement::Receiver(state, Lua::TryClassFor<Orrin::Transform>(state)));
}

}  // namespace

void Self::reg(lua_State* state) {
    if (const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::Transform>(state)) {
        Placement::AddTransformAccessors<&TransformOf>(state, *cls);
        BindExtension::DelMember(state, *cls, "localPosition");
        BindExtension::DelMember(state, *cls, "localEulerAngles");
        BindExtension::DelMember(state, *cls, "localScale");
    }
}

int Self::GetProperty(lua_State* state, Property property) {
    return Placement::Get(state, &TransformOf, static_cast<Placement::Value>(property));
}

int Self::SetProperty(lua_State* state, Property property) {
    return Placement::Set(state, &TransformOf, static_cast<Placement::Value>(property));
}

}  // namespace Dorva
