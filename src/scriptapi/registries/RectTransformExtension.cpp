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

Placement::Value ValueOf(Self::Property property) {
    return static_cast<Placement::Value>(static_cast<int>(Placement::Value::AnchoredPosition) +
                                         static_cast<int>(property));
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
    const Placement::Value value = ValueOf(property);
    Orrin::Vector3 read;
    try {
        read = Placement::Read(RectOf(state), value);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return Placement::Push(state, read, Placement::Components(value));
}

int Self::SetProperty(lua_State* state, Property property) {
    const Placement::Value value = ValueOf(property);
    Orrin::RectTransform* rect = nullptr;
    try {
        rect = &RectOf(state);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    Orrin::Vector3 given = Placement::Check(state, Placement::Components(value));
    try {
        Placement::Write(*rect, value, given);
    } catch (const std::exception& failure) {
        return Placement::Failed(state, failure);
    }
    return 0;
}

}  // namespace Dorva
