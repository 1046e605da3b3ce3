/*
 * Turns an atlas reference and a sprite name into the picture shown: both setters store a changed
 * value and go through `UpdateSprite`, which passes the current fields to `ShowAtlasSprite`.
 */
#include "ui/widgets/text/UIImage.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "ui/widgets/text/AtlasSprites.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIImage, "Dorva.UIImage")

void UIImage::Describe(Orrin::Fields<UIImage>& fields) {
    fields.Add("m_Atlas", &UIImage::m_Atlas)
        .Add("m_SpriteName", &UIImage::m_SpriteName)
        .Add("m_ForceNativeSize", &UIImage::m_ForceNativeSize);
}

UIAtlas* UIImage::atlas() const {
    return m_Atlas.TryGet();
}

void UIImage::setAtlas(UIAtlas* atlas) {
    // Compares the objects, so passing the same atlas after its sprites changed does nothing;
    // `UpdateSprite` looks the sprite up again.
    if (atlas != m_Atlas.TryGet()) {
        m_Atlas = Orrin::Ref<UIAtlas>(atlas);
        UpdateSprite();
    }
}

void UIImage::setSpriteName(const std::string& name) {
    if (name != m_SpriteName) {
        m_SpriteName = name;
        UpdateSprite();
    }
}

void UIImage::UpdateSprite() {
    ShowAtlasSprite(*this, m_Atlas.TryGet(), m_SpriteName, m_ForceNativeSize);
}

}  // namespace Dorva
