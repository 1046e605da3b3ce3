#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTrigger.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

// The list of entries crosses as a script array in both directions: a script changes it by
// reading it, changing the array and writing it back.
void Lua_Orrin_EventSystems_EventTrigger::reg(lua_State* state) {
    using Orrin::EventTrigger;
    using Entries = std::vector<std::shared_ptr<EventTrigger::Entry>>;
    Lua::Class<EventTrigger, Orrin::UIBehaviour>(state, "Orrin.EventSystems.EventTrigger")
        .Property(
            "triggers", +[](EventTrigger& t) { return t.triggers(); },
            +[](EventTrigger& t, Entries entries) { t.triggers() = std::move(entries); });
}

}  // namespace Dorva
