/*
 * Looks a sprite up by name in an atlas and puts it on an image, clearing the image when there is
 * nothing to look up.
 */
#include "ui/widgets/text/AtlasSprites.h"

#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Dorva {

void ShowAtlasSprite(Orrin::Image& image, const UIAtlas* atlas, const std::string& name,
                     bool nativeSize) {
    if (atlas == nullptr || name.empty()) {
        image.setSprite(nullptr);
        return;
    }
    Orrin::Shared<Orrin::Sprite> sprite = atlas->GetSprite(name);
    image.setSprite(sprite);
    // Without a sprite there is no size to take.
    if (nativeSize && sprite) {
        image.SetNativeSize();
    }
}

}  // namespace Dorva
