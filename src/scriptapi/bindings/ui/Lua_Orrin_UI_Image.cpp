#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image.h"

#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "scriptapi/bindings/render/RenderTypes.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Image::reg(lua_State* state) {
    using Orrin::Image;
    Lua::Class<Image, Orrin::MaskableGraphic>(state, "Orrin.UI.Image")
        .Property("sprite", &Image::sprite, &Image::setSprite)
        .Property("overrideSprite", &Image::overrideSprite, &Image::setOverrideSprite)
        .Property("type", &Image::imageType, &Image::setImageType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::setFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::setFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::setFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::setFillOrigin)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier,
                  &Image::setPixelsPerUnitMultiplier)
        .Property("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold,
                  &Image::setAlphaHitTestMinimumThreshold)
        .Property("hasBorder", &Image::hasBorder)
        .Property("pixelsPerUnit", &Image::pixelsPerUnit)
        .Property("minWidth", &Image::minWidth)
        .Property("preferredWidth", &Image::preferredWidth)
        .Property("flexibleWidth", &Image::flexibleWidth)
        .Property("minHeight", &Image::minHeight)
        .Property("preferredHeight", &Image::preferredHeight)
        .Property("flexibleHeight", &Image::flexibleHeight)
        .Property("layoutPriority", &Image::layoutPriority);
}

}  // namespace Dorva
