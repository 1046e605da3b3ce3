#pragma once
// The outline pass of the main camera: edges in the scene's depth (the render screen's depth
// texture) are drawn in `EdgeColor` where they pass `EdgeThreshold`, by one of four modes.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "presentation/imageeffects/PostEffect.h"

namespace Orrin {
class Material;
class RenderTexture;
class Shader;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class EdgeDetection final : public PostEffect {
    ORRIN_OBJECT(EdgeDetection, PostEffect)

public:
    /// The value is the shader pass drawn.
    enum class EdgeDetectMode {
        TriangleDepthNormals = 0,
        SobelDepth3X = 1,
        SobelDepthThin = 2,
        SobelDepth9X = 3
    };

    static void Describe(Orrin::Fields<EdgeDetection>& fields);

    /// Makes the material and answers whether the device can run the pass; one that cannot
    /// is reported and switched off.
    bool CheckResources();
    void SetCameraFlag() {}
    void OnRenderImage(Orrin::RenderTexture* source, Orrin::RenderTexture* destination) override;

    EdgeDetectMode mode = EdgeDetectMode::SobelDepth3X;
    float sensitivityDepth = 1.0f;
    float sensitivityNormals = 1.0f;
    float edgeExp = 1.0f;
    float sampleDist = 1.0f;
    float edgesOnly = 0.0f;
    Orrin::Color EdgeColor{1, 1, 1, 1};
    float EdgeThreshold = 0.1f;
    Orrin::Shared<Orrin::Shader> edgeDetectShader;
    Orrin::Shared<Orrin::Material> edgeDetectMaterial;
    EdgeDetectMode oldMode = EdgeDetectMode::SobelDepth3X;
    Orrin::Ref<Orrin::RenderTexture> renderScreenTexture;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Dorva
