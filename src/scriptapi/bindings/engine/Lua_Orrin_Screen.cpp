#include "scriptapi/bindings/engine/Lua_Orrin_Screen.h"

#include "host/platform/Screen.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Screen::reg(lua_State* state) {
    using Orrin::Screen;
    Lua::Class<Screen>(state, "Orrin.Screen")
        .StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticProperty("dpi", &Screen::dpi)
        .StaticProperty("safeArea", &Screen::safeArea)
        .StaticProperty("fullScreen", &Screen::fullScreen, &Screen::setFullScreen)
        .StaticProperty("orientation", &Screen::orientation, &Screen::setOrientation)
        .StaticProperty("sleepTimeout", &Screen::sleepTimeout, &Screen::setSleepTimeout)
        .Static("SetResolution", &Screen::SetResolution);
}

}  // namespace Dorva
