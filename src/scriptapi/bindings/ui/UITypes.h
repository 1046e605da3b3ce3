#pragma once
// The toolkit's records as scripts hold them: colour blocks, sprite states, navigation,
// animation triggers, raycast hits, rectangle offsets, drop-down options, font data and the
// sprites of the default controls by value, trigger entries and vertex helpers through a shared
// holder, and event data by checked handle pushed as its run-time class (a handler declared for any
// event still sees a pointer's position).
// Every binding unit of the toolkit includes this header, so that all of them agree on how
// these cross.
#include "host/ui/DefaultControls.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/FontData.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RaycastResult.h"
#include "host/ui/Selectable.h"
#include "host/ui/VertexHelper.h"
#include "lua/Class.h"

namespace Lua {

#define DORVA_UI_VALUE_TYPE(T)                 \
    template <>                                \
    struct IsValueType<T> : std::true_type {}; \
    template <>                                \
    struct Convert<T> : ValueForm<T> {};

DORVA_UI_VALUE_TYPE(Orrin::ColorBlock)
DORVA_UI_VALUE_TYPE(Orrin::SpriteState)
DORVA_UI_VALUE_TYPE(Orrin::Navigation)
DORVA_UI_VALUE_TYPE(Orrin::AnimationTriggers)
DORVA_UI_VALUE_TYPE(Orrin::RaycastResult)
DORVA_UI_VALUE_TYPE(Orrin::RectOffset)
DORVA_UI_VALUE_TYPE(Orrin::Dropdown::OptionData)
DORVA_UI_VALUE_TYPE(Orrin::Dropdown::OptionDataList)
DORVA_UI_VALUE_TYPE(Orrin::FontData)
DORVA_UI_VALUE_TYPE(Orrin::DefaultControls::Resources)

#undef DORVA_UI_VALUE_TYPE

template <>
struct IsSharedType<Orrin::EventTrigger::Entry> : std::true_type {};
template <>
struct IsSharedType<Orrin::VertexHelper> : std::true_type {};

/// Event data by its run-time class: pointer and axis data keep their own members.
template <>
struct Convert<Orrin::BaseEventData*> {
    static Orrin::BaseEventData* Check(lua_State* L, int i) {
        const ClassInfo* cls = TryClassFor<Orrin::BaseEventData>(L);
        Orrin::Mortal* object = CheckObject(L, i, cls, "Orrin.EventSystems.BaseEventData");
        if (object == nullptr) {
            return nullptr;
        }
        auto* data = dynamic_cast<Orrin::BaseEventData*>(object);
        if (data == nullptr) {
            ThrowArgType(i, "Orrin.EventSystems.BaseEventData");
        }
        return data;
    }
    static void Push(lua_State* L, Orrin::BaseEventData* v) {
        if (auto* pointer = dynamic_cast<Orrin::PointerEventData*>(v)) {
            PushObject(L, pointer, TryClassFor<Orrin::PointerEventData>(L));
        } else if (auto* axis = dynamic_cast<Orrin::AxisEventData*>(v)) {
            PushObject(L, axis, TryClassFor<Orrin::AxisEventData>(L));
        } else {
            PushObject(L, v, TryClassFor<Orrin::BaseEventData>(L));
        }
    }
    static bool Matches(lua_State* L, int i) {
        if (lua_isnil(L, i)) {
            return true;
        }
        return dynamic_cast<Orrin::BaseEventData*>(TryObject(L, i)) != nullptr;
    }
};

}  // namespace Lua
