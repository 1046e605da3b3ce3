/*
 * Swaps a material's main texture for the current language's one, using the present texture's name
 * to build the path.
 */
#include "ui/widgets/locale/LocalizeEffect.h"

#include "core/assets/Assets.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/Texture.h"
#include "ui/widgets/locale/LanguageArt.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeEffect, "LocalizeEffect")

void LocalizeEffect::Awake() {
    if (auto* renderer = sceneObject().GetComponent<Orrin::Renderer>()) {
        // Without a renderer `mat` keeps its value, and `Apply` does nothing if that is empty.
        mat = renderer->sharedMaterial();
    }
    Apply();
}

void LocalizeEffect::Apply() {
    if (!mat) {
        return;
    }
    Orrin::Shared<Orrin::Texture> current = mat->mainTexture();
    if (!current) {
        return;
    }
    const std::string path = LanguageArt::EffectTexturePath(current->name());
    // When no such texture loads, the present one stays.
    if (auto* texture = Assets::LoadAsset<Orrin::Texture>(path)) {
        mat->setMainTexture(Orrin::Shared<Orrin::Texture>(texture));
    }
}

}  // namespace Dorva
