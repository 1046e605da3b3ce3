/*
 * Exposes UIGray to Lua, both as static helpers that act on a scene object and as properties of a
 * component instance.
 */
#include "scriptapi/bindings/widgets/Lua_UIGray.h"

#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "ui/widgets/controls/UIGray.h"

namespace Dorva {

void Lua_UIGray::reg(lua_State* state) {
    using Orrin::SceneObject;
    // The casts pin the signature taking a SceneObject pointer and a bool, so among any overloads
    // of these names only that one reaches scripts. Both properties write through setters.
    Lua::Class<UIGray, Orrin::ScriptComponent>(state, "UIGray")
        .Static("SetGray", static_cast<void (*)(SceneObject*, bool)>(&UIGray::SetGray))
        .Static("SetGrayOnly", static_cast<void (*)(SceneObject*, bool)>(&UIGray::SetGrayOnly))
        .Property("IsGray", &UIGray::IsGray, &UIGray::setIsGray)
        .Property("disableSelect", &UIGray::disableSelect, &UIGray::setDisableSelect);
}

}  // namespace Dorva
