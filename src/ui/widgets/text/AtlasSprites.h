#pragma once
// The refresh step that every atlas image shares.
#include <string>

namespace Orrin {
class Image;
}

namespace Dorva {

class UIAtlas;

/// Shows the atlas's sprite called `name` on `image` (none without atlas or name), resized to
/// the sprite's native size when `nativeSize` and a sprite was found.
void ShowAtlasSprite(Orrin::Image& image, const UIAtlas* atlas, const std::string& name,
                     bool nativeSize);

}  // namespace Dorva
