#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler.h"

#include "host/ui/CanvasScaler.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_CanvasScaler::reg(lua_State* state) {
    using Orrin::CanvasScaler;
    Lua::Class<CanvasScaler, Orrin::UIBehaviour>(state, "Orrin.UI.CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::setUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::setScaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution,
                  &CanvasScaler::setReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode,
                  &CanvasScaler::setScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                  &CanvasScaler::setMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::setReferencePixelsPerUnit)
        .Property("physicalUnit", &CanvasScaler::physicalUnit, &CanvasScaler::setPhysicalUnit)
        .Property("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI,
                  &CanvasScaler::setFallbackScreenDPI)
        .Property("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI,
                  &CanvasScaler::setDefaultSpriteDPI);
}

}  // namespace Dorva
