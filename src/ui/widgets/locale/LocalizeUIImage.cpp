/*
 * Moves an atlas image to the art-text atlas of the current language while passing on the sprite
 * name it already has. Awake must bind the image first, since Apply does nothing without one.
 */
#include "ui/widgets/locale/LocalizeUIImage.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/locale/LanguageArt.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeUIImage, "LocalizeUIImage")

void LocalizeUIImage::Awake() {
    uiImage = Orrin::Ref<UIImage>(sceneObject().GetComponent<UIImage>());
    Apply();
}

void LocalizeUIImage::Apply() {
    UIImage* image = uiImage.TryGet();
    if (image == nullptr) {
        return;
    }
    const std::string code = LanguageArt::Code();
    // Other languages load on each call; only the base language compares the current atlas first.
    if (!LanguageArt::IsBase(code)) {
        LanguageArt::LoadSprite(*image, "UI/Atlas/FontImage_" + code, image->spriteName());
    } else if (image->atlas() == nullptr || image->atlas()->name() != "FontImage") {
        LanguageArt::LoadSprite(*image, "UI/Atlas/FontImage", image->spriteName());
    }
}

}  // namespace Dorva
