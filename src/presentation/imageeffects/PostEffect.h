#pragma once
// The common ground of the camera's image effects: a component on a camera's object that the
// host hands the drawn image, with its shader loaded when it starts and its materials made on
// first use (hidden, owned by the component, destroyed at once when it is disabled).
#include "base/Handle.h"
#include "host/object/Component.h"
#include "host/render/ImageEffect.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"

#include <string_view>

namespace Dorva {

class PostEffect : public Orrin::Behaviour, public Orrin::ImageEffect {
    ORRIN_OBJECT(PostEffect, Orrin::Behaviour)

public:
    /// Every device this host draws on runs image effects.
    static bool SupportsImageEffects() { return true; }
    /// A shader through the catalogue (which logs a warning when it has none); null if none.
    static Orrin::Shared<Orrin::Shader> LoadShader(std::string_view path);
    /// A texture of the built-in resources by name; null when there is none.
    static Orrin::Shared<Orrin::Texture2D> LoadTexture(std::string_view name);
    /// The material in `slot`, made from `shader` when there is none; null without a shader.
    static Orrin::Material* MaterialOf(const Orrin::Shared<Orrin::Shader>& shader,
                                       Orrin::Shared<Orrin::Material>& slot);
    /// Destroys the material in `slot` at once and empties it.
    static void DestroyMaterial(Orrin::Shared<Orrin::Material>& slot);
    /// Copies `source` into `destination` (null: the screen) unchanged.
    static void Copy(Orrin::Texture* source, Orrin::RenderTexture* destination);
    /// Logs whether a shader can run here, in the words effects have always used; false when
    /// it cannot.
    static bool ReportSupport(Orrin::Shader& shader);

protected:
    PostEffect() = default;
};

}  // namespace Dorva
