#include "scriptapi/bindings/ui/Lua_Orrin_UI_Graphic.h"

#include "host/object/RectTransform.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "scriptapi/bindings/render/RenderTypes.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Graphic::reg(lua_State* state) {
    using Orrin::Color;
    using Orrin::Graphic;
    Lua::Class<Graphic, Orrin::UIBehaviour>(state, "Orrin.UI.Graphic")
        .Property("color", &Graphic::color, &Graphic::setColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget)
        .Property("raycastPadding", &Graphic::raycastPadding, &Graphic::setRaycastPadding)
        .Property("material", &Graphic::material, &Graphic::setMaterial)
        .Property("defaultMaterial", &Graphic::defaultMaterial)
        .Property("mainTexture", &Graphic::mainTexture)
        .Property("canvas", &Graphic::canvas)
        .Property("depth", &Graphic::depth)
        .Property("rectTransform", &Graphic::rectTransform)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("Raycast", &Graphic::Raycast)
        .Method(
            "CrossFadeColor",
            +[](Graphic& g, Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
                g.CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
            })
        .Method("CrossFadeColor", &Graphic::CrossFadeColor)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha);
}

}  // namespace Dorva
