#pragma once
// Depth of field for the main camera: a quarter-size copy of the image is blurred in two
// passes and mixed with the sharp image by `blur` (0: the sharp image, 1: fully blurred).
#include "base/Handle.h"
#include "presentation/imageeffects/PostEffect.h"

namespace Orrin {
class Material;
class RenderTexture;
class Shader;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class MP_DOF final : public PostEffect {
    ORRIN_OBJECT(MP_DOF, PostEffect)

public:
    static void Describe(Orrin::Fields<MP_DOF>& fields);

    void OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) override;

    float blur = 1.0f;
    /// Blur step in 1/512 of the image height.
    float blurRadius = 3.0f;
    Orrin::Shared<Orrin::Shader> MP_DOFShader;
    Orrin::Shared<Orrin::Shader> MP_BlurShader;
    Orrin::Shared<Orrin::Material> m_DOFMaterial;
    Orrin::Shared<Orrin::Material> m_MPBlurMaterial;
    Orrin::Ref<Orrin::RenderTexture> renderScreenTexture;

protected:
    void Start() override;
    void OnDisable() override;
};

}  // namespace Dorva
