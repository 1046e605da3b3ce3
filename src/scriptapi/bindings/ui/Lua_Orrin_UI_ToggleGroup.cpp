#include "scriptapi/bindings/ui/Lua_Orrin_UI_ToggleGroup.h"

#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_ToggleGroup::reg(lua_State* state) {
    using Orrin::Toggle;
    using Orrin::ToggleGroup;
    Lua::Class<ToggleGroup, Orrin::UIBehaviour>(state, "Orrin.UI.ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::setAllowSwitchOff)
        .Method("RegisterToggle", &ToggleGroup::RegisterToggle)
        .Method("UnregisterToggle", &ToggleGroup::UnregisterToggle)
        .Method(
            "NotifyToggleOn", +[](ToggleGroup& g, Toggle& toggle) { g.NotifyToggleOn(toggle); })
        .Method(
            "NotifyToggleOn",
            +[](ToggleGroup& g, Toggle& toggle, bool send) { g.NotifyToggleOn(toggle, send); })
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Method("GetFirstActiveToggle", &ToggleGroup::GetFirstActiveToggle)
        .Method(
            "SetAllTogglesOff", +[](ToggleGroup& g) { g.SetAllTogglesOff(); })
        .Method(
            "SetAllTogglesOff", +[](ToggleGroup& g, bool send) { g.SetAllTogglesOff(send); })
        .Method("EnsureValidState", &ToggleGroup::EnsureValidState);
}

}  // namespace Dorva
