#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseInputModule.h"

#include "host/ui/BaseInputModule.h"
#include "host/ui/EventSystem.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_BaseInputModule::reg(lua_State* state) {
    using Orrin::BaseInputModule;
    Lua::Class<BaseInputModule, Orrin::UIBehaviour>(state, "Orrin.EventSystems.BaseInputModule")
        .Method("Process", &BaseInputModule::Process)
        .Method("UpdateModule", &BaseInputModule::UpdateModule)
        .Method("IsModuleSupported", &BaseInputModule::IsModuleSupported)
        .Method("ShouldActivateModule", &BaseInputModule::ShouldActivateModule)
        .Method("ActivateModule", &BaseInputModule::ActivateModule)
        .Method("DeactivateModule", &BaseInputModule::DeactivateModule)
        .Method("IsPointerOverGameObject", &BaseInputModule::IsPointerOverGameObject)
        .Property("eventSystem", &BaseInputModule::eventSystem);
}

}  // namespace Dorva
