/*
 * Registers the effects' shaders and textures with the built-in resources and creates the shaders
 * that are found by name. Path-based shaders and textures are registered as factories, so their
 * source text or pixels are made when a factory runs, not during `Install`. The by-name shaders
 * are created at once and kept in the service state, together with the flag that makes repeated
 * calls harmless.
 */
#include "presentation/imageeffects/EffectResources.h"

#include "base/Services.h"
#include "host/assets/Resources.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"
#include "presentation/imageeffects/ChainShaders.h"
#include "presentation/imageeffects/EffectTextures.h"
#include "presentation/imageeffects/ScreenShaders.h"
#include "presentation/imageeffects/ShadowShaders.h"

#include <string>
#include <vector>

namespace Dorva::EffectResources {

namespace {

// Kept as a service instead of a static, so it belongs to the host's services. Holding the
// references keeps the named shaders alive between lookups.
struct Installed {
    bool done = false;
    std::vector<Orrin::Shared<Orrin::Shader>> named;  // found through `Shader::Find`
};

struct ShaderFile {
    const char* path;
    std::string (*source)();
};

// The path is the key that effects load by, as `EdgeDetection::Awake` does with its own, so it
// must match their text exactly. Adding a path-loaded shader takes one row here.
constexpr ShaderFile kFiles[] = {
    {"Shader/MobileBloom.shader", &ChainShaders::Bloom},
    {"Shader/VQFXAA.shader", &ChainShaders::Fxaa},
    {"Shader/MP_DOF.shader", &ChainShaders::DepthOfField},
    {"Shader/MP_blur.shader", &ChainShaders::DirectionalBlur},
    {"Shader/EdgeDetection.shader", &ChainShaders::EdgeDetection},
    {"Shader/MP_Anomaly.shader", &ScreenShaders::Anomaly},
    {"Shader/MP_Blizzard.shader", &ScreenShaders::Blizzard},
    {"Shader/MP_GaussianBlur.shader", &ScreenShaders::GaussianBlur},
    {"Shader/MP_BrokenGlass.shader", &ScreenShaders::BrokenGlass},
    {"Shader/MP_DrawingPencil.shader", &ScreenShaders::DrawingPencil},
    {"Shader/MP_Dust.shader", &ScreenShaders::Dust},
    {"Shader/MP_Frost.shader", &ScreenShaders::Frost},
    {"Shader/MP_GrayScale.shader", &ScreenShaders::GrayScale},
    {"Shader/MP_lightning.shader", &ScreenShaders::Lightning},
    {"Shader/MP_Rain.shader", &ScreenShaders::Rain},
    {"Shader/MP_Storm.shader", &ScreenShaders::Storm},
    {"Shader/MP_VerticalFog.shader", &ScreenShaders::VerticalFog},
    {"Shader/MP_Vignetting.shader", &ScreenShaders::Vignetting},
};

}  // namespace

void Install() {
    auto& state = Orrin::Services::Get<Installed>();
    if (state.done) {
        return;
    }
    // Set before the work, so a call to `Install` made during registration returns at once instead
    // of registering everything twice.
    state.done = true;
    for (const ShaderFile& file : kFiles) {
        std::string path = file.path;
        auto source = file.source;
        // The lambda outlives this loop, so it captures its own copies of the path and the
        // function pointer.
        Orrin::Resources::AddBuiltin(path, Orrin::Shader::StaticType(), [path, source] {
            return Orrin::Shared<Orrin::Object>(Orrin::Shader::Create(source(), path));
        });
    }
    for (std::string_view name : EffectTextures::Names()) {
        std::string key(name);
        Orrin::Resources::AddBuiltin(key, Orrin::Texture2D::StaticType(), [key] {
            return Orrin::Shared<Orrin::Object>(EffectTextures::Make(key));
        });
    }
    // These have no factory: a lookup by shader name can only find a shader that already exists.
    state.named.push_back(Orrin::Shader::Create(ScreenShaders::Blood(), "MP_Blood.shader"));
    state.named.push_back(Orrin::Shader::Create(ScreenShaders::Glow(), "MP_Glow.shader"));
    state.named.push_back(
        Orrin::Shader::Create(ShadowShaders::RenderShadow(), "RenderShadow.shader"));
    state.named.push_back(
        Orrin::Shader::Create(ShadowShaders::ProjectorShadow(), "ProjectorShadow.shader"));
}

}  // namespace Dorva::EffectResources
