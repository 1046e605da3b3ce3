#include "host/object/RectTransform.h"
#include "lua/Stack.h"
#include "scriptapi/registries/BindExtension.h"
#include "scriptapi/registries/Placement.h"

namespace Dorva {

using Self = BindExtension::RectTransformExtension;

namespace {

Orrin::RectTransform& RectOf(lua_State* state) {
    return static_cast<Orrin::RectTransform&>(
        Placement::Receiver(state, Lua::TryClassFor<Orrin::RectTransform>(state)));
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
    const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::RectTransform>(state);
    if (cls == nullptr) {
        return;
    }
    using P = Property;
    BindExtension::AddMember(state, *cls, "GetAnchoredPosition", &Get<P::AnchoredPosition>);
    BindExtension::AddMember(state, *cls, "SetAnchoredPosition", &Set<P::AnchoredPosition>);
    BindExtension::AddMember(state, *cls, "GetAnchoredPosition3D", &Get<P::AnchoredPosition3D>);
    BindExtension::AddMember(state, *cls, "SetAnchoredPosition3D", &Set<P::AnchoredPosition3D>);
    BindExtension::AddMember(state, *cls, "GetSizeDelta", &Get<P::SizeDelta>);
    BindExtension::AddMember(state, *cls, "SetSizeDelta", &Set<P::SizeDelta>);
    BindExtension::DelMember(state, *cls, "anchoredPosition");
    BindExtension::DelMember(state, *cls, "anchoredPosition3D");
    BindExtension::DelMember(state, *cls, "sizeDelta");
}

int Self::GetProperty(lua_State* state, Property property) {
    auto value = static_cast<Placement::RectValue>(property);
    Orrin::Vector3 v;
    try {
        v = Placement::ReadRect(RectOf(state), value);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return Placement::PushRect(state, value, v);
}

int Self::SetProperty(lua_State* state, Property property) {
    auto value = static_cast<Placement::RectValue>(property);
    Orrin::RectTransform* rect = nullptr;
    try {
        rect = &RectOf(state);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    Orrin::Vector3 v = Placement::CheckRect(state, value);
    try {
        Placement::WriteRect(*rect, value, v);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return 0;
}

}  // namespace Dorva
