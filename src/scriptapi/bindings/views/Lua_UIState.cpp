#include "scriptapi/bindings/views/Lua_UIState.h"

#include "host/object/RectTransform.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "lua/Class.h"
#include "ui/views/UIState.h"
#include "ui/widgets/controls/UIGradient.h"

namespace Dorva {

void Lua_UIState::reg(lua_State* state) {
    Lua::Class<UIState, Orrin::Component>(state, "UIState")
        .Field("index", &UIState::index)
        .Property("currentStateName", &UIState::currentStateName)
        .Property("currentStateIndex", &UIState::currentStateIndex)
        .Property("currentStateBool", &UIState::currentStateBool)
        .Method(
            "SetState", +[](UIState& s, const std::string& name) { s.SetState(name); })
        .Method(
            "SetState", +[](UIState& s, int intName) { s.SetState(intName); })
        .Method("SetStateAtIndex", &UIState::SetStateAtIndex)
        .Method("SetStateAtBool", &UIState::SetStateAtBool)
        .Method("HasState", &UIState::HasState)
        .Method("HasStateAtIndex", &UIState::HasStateAtIndex)
        .Method("HasStateAtBool", &UIState::HasStateAtBool)
        .Method("GetNode", &UIState::GetNode)
        .Method("GetRectTransform", &UIState::GetRectTransform)
        .Method("GetImage", &UIState::GetImage)
        .Method("GetRawImage", &UIState::GetRawImage)
        .Method("GetText", &UIState::GetText)
        .Method("GetuiOutLine", &UIState::GetuiOutLine)
        .Method("GetuiGradient", &UIState::GetuiGradient)
        .Method("GetuiShadow", &UIState::GetuiShadow);
}

}  // namespace Dorva
