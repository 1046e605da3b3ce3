#include "scriptapi/bindings/widgets/Lua_EventPenetrate.h"

#include "host/ui/PointerEventData.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/guide/EventPenetrate.h"

namespace Dorva {

void Lua_EventPenetrate::reg(lua_State* state) {
    using E = EventPenetrate;
    Lua::Class<E, Orrin::ScriptComponent>(state, "EventPenetrate")
        .Method("OnPointerDown", &E::OnPointerDown)
        .Method("OnPointerUp", &E::OnPointerUp)
        .Method("OnPointerClick", &E::OnPointerClick)
        .Method("SendCloseEvent", &E::SendCloseEvent)
        .Field("OnClose", &E::OnClose);
}

}  // namespace Dorva
