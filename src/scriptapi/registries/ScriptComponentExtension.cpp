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
    const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::ScriptComponent>(state);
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
    BindExtension::AddMember(state, *cls, "GetAnchoredPosition", &Get<P::AnchoredPosition>);
    BindExtension::AddMember(state, *cls, "SetAnchoredPosition", &Set<P::AnchoredPosition>);
    BindExtension::AddMember(state, *cls, "GetAnchoredPosition3D", &Get<P::AnchoredPosition3D>);
    BindExtension::AddMember(state, *cls, "SetAnchoredPosition3D", &Set<P::AnchoredPosition3D>);
    BindExtension::AddMember(state, *cls, "GetSizeDelta", &Get<P::SizeDelta>);
    BindExtension::AddMember(state, *cls, "SetSizeDelta", &Set<P::SizeDelta>);
}

int Self::GetProperty(lua_State* state, Property property) {
    const auto value = static_cast<Placement::Value>(property);
    Orrin::Vector3 read;
    try {
        read = Placement::Read(TransformOf(state), value);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return Placement::Push(state, read, Placement::Components(value));
}

int Self::SetProperty(lua_State* state, Property property) {
    const auto value = static_cast<Placement::Value>(property);
    Orrin::Transform* transform = nullptr;
    try {
        transform = &TransformOf(state);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    Orrin::Vector3 given = Placement::Check(state, Placement::Components(value));
    try {
        Placement::Write(*transform, value, given);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return 0;
}

}  // namespace Dorva
