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

template <Self::Property P>
int Get(lua_State* state) {
    return Self::GetProperty(state, P);
}
template <Self::Property P>
int Set(lua_State* state) {
    return Self::SetProperty(state, P);
}

}  // namespace

void Self::reg(lua_State* state) {
    const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::SceneObject>(state);
    if (cls == nullptr) {
        return;
    }
    using P = Property;
    BindExtension::AddMember(state, *cls, "GetPosition", &Get<P::Position>);
    BindExtension::AddMember(state, *cls, "SetPosition", &Set<P::Position>);
    BindExtension::AddMember(state, *cls, "GetEulerAngles", &Get<P::EulerAngles>);
    BindExtension::AddMember(state, *cls, "SetEulerAngles", &Set<P::EulerAngles>);
    BindExtension::AddMember(state, *cls, "GetLocalPosition", &Get<P::LocalPosition>);
    BindExtension::AddMember(state, *cls, "SetLocalPosition", &Set<P::LocalPosition>);
    BindExtension::AddMember(state, *cls, "GetLocalEulerAngles", &Get<P::LocalEulerAngles>);
    BindExtension::AddMember(state, *cls, "SetLocalEulerAngles", &Set<P::LocalEulerAngles>);
    BindExtension::AddMember(state, *cls, "GetLocalScale", &Get<P::LocalScale>);
    BindExtension::AddMember(state, *cls, "SetLocalScale", &Set<P::LocalScale>);
}

int Self::GetProperty(lua_State* state, Property property) {
    Orrin::Vector3 value;
    try {
        value = Placement::Read(TransformOf(state), static_cast<Placement::Value>(property));
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return Placement::Push(state, value);
}

int Self::SetProperty(lua_State* state, Property property) {
    Orrin::Transform* transform = nullptr;
    try {
        transform = &TransformOf(state);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    Orrin::Vector3 value = Placement::Check3(state);
    try {
        Placement::Write(*transform, static_cast<Placement::Value>(property), value);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return 0;
}

}  // namespace Dorva
