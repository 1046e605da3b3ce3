/*
 * Binds the canvas to scripts as a kind of behaviour, with its render settings, its sorting, a
 * forced update of the canvases and the event raised for their rendering.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_Canvas.h"

#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "lua/Class.h"

namespace Dorva {

// Under the toolkit's name, although the engine's registry lists it with the renderer's classes.
void Lua_Orrin_Canvas::reg(lua_State* state) {
    using Orrin::Canvas;
    // Properties given only a getter, such as isRootCanvas, renderOrder and pixelRect, are
    // read-only to scripts. The root canvas comes back from C++ as a reference, so the lambda
    // passes its address and the script receives that same canvas object instead of a copy. The
    // update call and the render event belong to the class and need no instance.
    Lua::Class<Canvas, Orrin::Behaviour>(state, "Orrin.UI.Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::setRenderMode)
        .Property("worldCamera", &Canvas::worldCamera, &Canvas::setWorldCamera)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::setPlaneDistance)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::setScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit,
                  &Canvas::setReferencePixelsPerUnit)
        .Property("pixelPerfect", &Canvas::pixelPerfect, &Canvas::setPixelPerfect)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::setOverrideSorting)
        .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::setSortingLayerID)
        .Property(
            "sortingLayerName", &Canvas::sortingLayerName,
            +[](Canvas& c, std::string name) { c.setSortingLayerName(name); })
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder)
        .Property("isRootCanvas", &Canvas::isRootCanvas)
        .Property(
            "rootCanvas", +[](Canvas& c) { return &c.rootCanvas(); })
        .Property("renderOrder", &Canvas::renderOrder)
        .Property("pixelRect", &Canvas::pixelRect)
        .Static("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases)
        .StaticEvent("willRenderCanvases", &Canvas::willRenderCanvases);
}

}  // namespace Dorva
