#include "host/object/RectTransform.h"
#include "lua/Stack.h"
#include "scriptapi/registries/BindExtension.h"
#include "scriptapi/registries/Placement.h"

namespace Dorva {

using Self = BindExtension::RectTransformExtension;

namespace {

Orrin::Transform& TransformOf(lua_State* state) {
    return static_cast<Orrin::RectTransform&>(
        Placement::Receiver(state, Lua::TryClassFor<Orrin::RectTransform>(state)));
}

Placement::Value ValueOf(Self::Property property) {
    return static_cast<Placement::Value>(static_cast<int>(Placement::Value::AnchoredPosition) +
                                         static_cast<int>(property));
}

}  // namespace

void Self::reg(lua_State* state) {
    if (const Lua::ClassInfo* cls = Lua::TryClassFor<Orrin::RectTransform>(state)) {
        Placement::AddRectAccessors<&TransformOf>(state, *cls);
        BindExtension::DelMember(state, *cls, "anchoredPosition");
        BindExtension::DelMember(state, *cls, "anchoredPosition3D");
        BindExtension::DelMember(state, *cls, "sizeDelta");
    }
}

int Self::GetProperty(lua_State* state, Property property) {
    return Placement::Get(state, &TransformOf, ValueOf(property));
}

int Self::SetProperty(lua_State* state, Property property) {
    return Placement::Set(state, &TransformOf, ValueOf(property));
}

}  // namespace Dorva
