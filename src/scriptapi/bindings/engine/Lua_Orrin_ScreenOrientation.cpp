#include "scriptapi/bindings/engine/Lua_Orrin_ScreenOrientation.h"

#include "host/platform/Screen.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_ScreenOrientation::reg(lua_State* state) {
    using Orrin::ScreenOrientation;
    auto value = [](ScreenOrientation o) { return static_cast<lua_Integer>(o); };
    Lua::Enum(state, "Orrin.ScreenOrientation",
              {{"Portrait", value(ScreenOrientation::Portrait)},
               {"PortraitUpsideDown", value(ScreenOrientation::PortraitUpsideDown)},
               {"LandscapeLeft", value(ScreenOrientation::LandscapeLeft)},
               {"LandscapeRight", value(ScreenOrientation::LandscapeRight)},
               {"AutoRotation", value(ScreenOrientation::AutoRotation)}});
}

}  // namespace Dorva
