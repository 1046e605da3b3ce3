#include "base/Error.h"
#include "host/object/RectTransform.h"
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

bool IsRect(Self::Property property) {
    return property >= Self::Property::AnchoredPosition;
}

Placement::RectValue RectValueOf(Self::Property property) {
    return static_cast<Placement::RectValue>(static_cast<int>(property) -
                                             static_cast<int>(Self::Property::AnchoredPosition));
}

/// The rect values live on rect transforms only.
Orrin::RectTransform& RectOf(Orrin::Transform& transform) {
    auto* rect = dynamic_cast<Orrin::RectTransform*>(&transform);
    if (rect == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                     "the component's transform is not a rect transform");
    }
    return *rect;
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
    Orrin::Vector3 value;
    try {
        Orrin::Transform& transform = TransformOf(state);
        if (IsRect(property)) {
            value = Placement::ReadRect(RectOf(transform), RectValueOf(property));
        } else {
            value = Placement::Read(transform, static_cast<Placement::Value>(property));
        }
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return IsRect(property) ? Placement::PushRect(state, RectValueOf(property), value)
                            : Placement::Push(state, value);
}

int Self::SetProperty(lua_State* state, Property property) {
    Orrin::Transform* transform = nullptr;
    try {
        transform = &TransformOf(state);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    // Two numbers for the flat rect values, three for the rest.
    bool flat = property == Property::AnchoredPosition || property == Property::SizeDelta;
    auto x = static_cast<float>(luaL_checknumber(state, 2));
    auto y = static_cast<float>(luaL_checknumber(state, 3));
    float z = flat ? 0.0f : static_cast<float>(luaL_checknumber(state, 4));
    try {
        if (IsRect(property)) {
            Placement::WriteRect(RectOf(*transform), RectValueOf(property), {x, y, z});
        } else {
            Placement::Write(*transform, static_cast<Placement::Value>(property), {x, y, z});
        }
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return 0;
}

}  // namespace Dorva
