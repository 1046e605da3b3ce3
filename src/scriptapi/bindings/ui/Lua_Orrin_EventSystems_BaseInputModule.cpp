#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseInputModule.h"

#include "host/ui/BaseInputModule.h"
#include "host/ui/EventSystem.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

// The module's steps (process, activate) are the event system's to run: run by a script from
// inside an event, they would send that event again without end.
void Lua_Orrin_EventSystems_BaseInputModule::reg(lua_State* state) {
    using Orrin::BaseInputModule;
    Lua::Class<BaseInputModule, Orrin::UIBehaviour>(state, "Orrin.EventSystems.BaseInputModule")
        .Method("IsModuleSupported", &BaseInputModule::IsModuleSupported)
        .Method("ShouldActivateModule", &BaseInputModule::ShouldActivateModule)
        .Method("IsPointerOverGameObject", &BaseInputModule::IsPointerOverGameObject)
        .Property("eventSystem", &BaseInputModule::eventSystem)
        .Property(
            "input", +[](BaseInputModule& m) { return &m.input(); })
        .Property("inputOverride", &BaseInputModule::inputOverride,
                  &BaseInputModule::setInputOverride);
}

}  // namespace Dorva
