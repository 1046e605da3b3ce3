#pragma once
// The toolkit's built-in drawing resources: the shaders "UI/Default" and "UI/DefaultETC1" (alpha
// from a second texture) with their grey twins "UI/DefaultGrey" and "UI/DefaultETC1Grey", the
// default material, and a white texture. Made at first use, kept by the running host.
//
// The shaders tint by vertex colour and `_Color`, and clip to `_ClipRect` (xMin, yMin, xMax,
// yMax in the canvas's space) when `_UseClipRect` is 1.
#include "base/Handle.h"

namespace Orrin {

class Material;
class Shader;
class Texture2D;

class UIResources {
public:
    static Shared<Shader> defaultShader();
    /// One of the four built-in names, or null.
    static Shared<Shader> FindShader(std::string_view name);
    static const Shared<Material>& defaultMaterial();
    static const Shared<Texture2D>& whiteTexture();
};

}  // namespace Orrin
