/*
 * Swaps a raw image's picture by turning the name of the texture it shows into a path for the
 * current language and loading that. Apply does the work and gets the path from the virtual
 * PathOf, so the effect variant overrides the path alone.
 */
#include "ui/widgets/locale/LocalizeRawImage.h"

#include "core/assets/Assets.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Texture.h"
#include "host/ui/RawImage.h"
#include "ui/widgets/locale/LanguageArt.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeRawImage, "LocalizeRawImage")
ORRIN_DEFINE_TYPE(LocalizeRawImageEffect, "LocalizeRawImageEffect")

void LocalizeRawImage::Awake() {
    rawImage = Orrin::Ref<Orrin::RawImage>(sceneObject().GetComponent<Orrin::RawImage>());
    Apply();
}

std::string LocalizeRawImage::PathOf(const std::string& name) const {
    const std::string code = LanguageArt::Code();
    const std::string folder =
        LanguageArt::IsBase(code) ? "UI/Picture/FontImage" : "UI/Picture/FontImage_" + code;
    // With a non-base code "xx", a texture named "title" gives
    // "UI/Picture/FontImage_xx/title.png".
    return folder + "/" + name + ".png";
}

std::string LocalizeRawImageEffect::PathOf(const std::string& name) const {
    return LanguageArt::EffectTexturePath(name);
}

void LocalizeRawImage::Apply() {
    Orrin::RawImage* image = rawImage.TryGet();
    // The current texture supplies the name to look up, so an image without one is left alone.
    if (image == nullptr || !image->texture()) {
        return;
    }
    if (auto* texture = Assets::LoadAsset<Orrin::Texture>(PathOf(image->texture()->name()))) {
        image->setTexture(Orrin::Shared<Orrin::Texture>(texture));
    }
}

}  // namespace Dorva
