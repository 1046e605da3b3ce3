#pragma once
// The post-processing hook of components on a camera's object.

namespace Orrin {

class RenderTexture;

/// An image effect: a component on a camera's object that reads the drawn image from `source`
/// and writes `destination` (null: the screen). Enabled effects run in component order.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

}  // namespace Orrin
