/*
 * Shows a localised sprite: `Locale` turns the key into a sprite name and the atlas turns that
 * into the sprite.
 */
#include "ui/widgets/locale/LocalizeImage.h"

#include "host/object/Fields.h"
#include "host/render/Sprite.h"
#include "ui/widgets/locale/Locale.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeImage, "Dorva.LocalizeImage")

void LocalizeImage::Describe(Orrin::Fields<LocalizeImage>& fields) {
    fields.Add<std::string>("m_Key", &LocalizeImage::m_Key).Add("m_Atlas", &LocalizeImage::m_Atlas);
}

void LocalizeImage::OnLocalized(const std::string& key) {
    // Without an atlas the image keeps its present sprite.
    if (UIAtlas* atlas = m_Atlas.TryGet()) {
        target()->setSprite(atlas->GetSprite(Locale::GetText(key)));
    }
}
}  // namespace Dorva
