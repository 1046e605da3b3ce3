/*
 * Binds the event system to scripts: the current instance, the selection, the drag and navigation
 * settings, and the pointer queries. Scripts reach an instance through the static current
 * property, then read its state or call its methods.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventSystem.h"

#include "host/ui/BaseInputModule.h"
#include "host/ui/EventSystem.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_EventSystem::reg(lua_State* state) {
    using Orrin::EventSystem;
    using Orrin::SceneObject;
    // The current system, the selected object, the selecting flag and the input module have no
    // setters. A script changes the selection by calling SetSelectedGameObject, whose two forms
    // differ in whether event data comes with it; the shorter one leaves that choice to C++.
    Lua::Class<EventSystem, Orrin::UIBehaviour>(state, "Orrin.EventSystems.EventSystem")
        .StaticProperty("current", &EventSystem::current)
        .Property("firstSelectedGameObject", &EventSystem::firstSelectedGameObject,
                  &EventSystem::setFirstSelectedGameObject)
        .Property("currentSelectedGameObject", &EventSystem::currentSelectedGameObject)
        .Property("alreadySelecting", &EventSystem::alreadySelecting)
        .Property("pixelDragThreshold", &EventSystem::pixelDragThreshold,
                  &EventSystem::setPixelDragThreshold)
        .Property("sendNavigationEvents", &EventSystem::sendNavigationEvents,
                  &EventSystem::setSendNavigationEvents)
        .Property("currentInputModule", &EventSystem::currentInputModule)
        .Method(
            "SetSelectedGameObject",
            +[](EventSystem& s, SceneObject* selected) { s.SetSelectedGameObject(selected); })
        .Method(
            "SetSelectedGameObject",
            +[](EventSystem& s, SceneObject* selected, Orrin::BaseEventData* data) {
                s.SetSelectedGameObject(selected, data);
            })
        .Method(
            "RaycastAll",
            +[](EventSystem& s, Orrin::PointerEventData& data) {
                // The output list of the C++ call becomes the return value, so a script passes
                // only the pointer data and results of earlier calls never mix in.
                std::vector<Orrin::RaycastResult> results;
                s.RaycastAll(data, results);
                return results;
            })
        .Method(
            "IsPointerOverGameObject", +[](EventSystem& s) { return s.IsPointerOverGameObject(); })
        .Method(
            "IsPointerOverGameObject",
            +[](EventSystem& s, int pointerId) { return s.IsPointerOverGameObject(pointerId); });
}

}  // namespace Dorva
