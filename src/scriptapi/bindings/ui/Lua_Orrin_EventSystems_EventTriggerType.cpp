/*
 * Publishes the kinds of event that a trigger entry can listen for, from pointer and drag events
 * to selection, movement, submit and cancel.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTriggerType.h"

#include "host/ui/EventTrigger.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_EventTriggerType::reg(lua_State* state) {
    using E = Orrin::EventTriggerType;
    // Each number is cast from the C++ enumerator of the same name, so the order of the rows has
    // no effect on the values. A kind added in C++ stays without a name in scripts until it gets a
    // row here. Scripts should use the names and not literal numbers, since a renumbering in C++
    // changes the values without any edit to this table.
    Lua::Enum(state, "Orrin.EventSystems.EventTriggerType",
              {
                  {"PointerEnter", static_cast<lua_Integer>(E::PointerEnter)},
                  {"PointerExit", static_cast<lua_Integer>(E::PointerExit)},
                  {"PointerDown", static_cast<lua_Integer>(E::PointerDown)},
                  {"PointerUp", static_cast<lua_Integer>(E::PointerUp)},
                  {"PointerClick", static_cast<lua_Integer>(E::PointerClick)},
                  {"Drag", static_cast<lua_Integer>(E::Drag)},
                  {"Drop", static_cast<lua_Integer>(E::Drop)},
                  {"Scroll", static_cast<lua_Integer>(E::Scroll)},
                  {"UpdateSelected", static_cast<lua_Integer>(E::UpdateSelected)},
                  {"Select", static_cast<lua_Integer>(E::Select)},
                  {"Deselect", static_cast<lua_Integer>(E::Deselect)},
                  {"Move", static_cast<lua_Integer>(E::Move)},
                  {"InitializePotentialDrag", static_cast<lua_Integer>(E::InitializePotentialDrag)},
                  {"BeginDrag", static_cast<lua_Integer>(E::BeginDrag)},
                  {"EndDrag", static_cast<lua_Integer>(E::EndDrag)},
                  {"Submit", static_cast<lua_Integer>(E::Submit)},
                  {"Cancel", static_cast<lua_Integer>(E::Cancel)},
              });
}

}  // namespace Dorva
