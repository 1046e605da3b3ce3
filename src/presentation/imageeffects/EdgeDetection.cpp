/*
 * Draws the outlines as one full-screen blit whose shader pass is the value of `mode`. `Awake`
 * fills in the shader if none was assigned, and each `OnRenderImage` calls `CheckResources` before
 * it touches the material. The settings are sent to the material every frame, so a change shows in
 * the next image.
 */
#include "presentation/imageeffects/EdgeDetection.h"

#include "host/object/Fields.h"
#include "host/platform/Log.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(EdgeDetection, "EdgeDetection")

void EdgeDetection::Describe(Orrin::Fields<EdgeDetection>& fields) {
    fields.Add("mode", &EdgeDetection::mode)
        .Add("sensitivityDepth", &EdgeDetection::sensitivityDepth)
        .Add("sensitivityNormals", &EdgeDetection::sensitivityNormals)
        .Add("edgeExp", &EdgeDetection::edgeExp)
        .Add("sampleDist", &EdgeDetection::sampleDist)
        .Add("edgesOnly", &EdgeDetection::edgesOnly)
        .Add("EdgeColor", &EdgeDetection::EdgeColor)
        .Add("EdgeThreshold", &EdgeDetection::EdgeThreshold)
        .Add("edgeDetectShader", &EdgeDetection::edgeDetectShader);
}

void EdgeDetection::Awake() {
    if (!edgeDetectShader) {
        edgeDetectShader = LoadShader("Shader/EdgeDetection.shader");
    }
}

void EdgeDetection::Start() {
    oldMode = mode;
}

void EdgeDetection::OnDestroy() {
    DestroyMaterial(edgeDetectMaterial);
}

// Runs each frame, not just at the start, so a shader lost or replaced later is noticed.
bool EdgeDetection::CheckResources() {
    // Depth comes from the render screen's global texture, which every device here has.
    bool supported = SupportsImageEffects() && edgeDetectShader;
    MaterialOf(edgeDetectShader, edgeDetectMaterial);
    oldMode = mode;
    if (!supported) {
        Orrin::Log::Warning("the edge pass " + name() + " cannot run here and is switched off");
        // The frame that finds the pass unsupported still gets a picture: the false result makes
        // `OnRenderImage` copy its source.
        setEnabled(false);
    }
    return supported;
}

void EdgeDetection::OnRenderImage(Orrin::RenderTexture* source0,
                                  Orrin::RenderTexture* destination) {
    if (!CheckResources()) {
        Copy(source0, destination);
        return;
    }
    // The render screen's texture takes precedence over the camera's source, which serves only
    // when no render screen is set.
    Orrin::RenderTexture* source = renderScreenTexture ? renderScreenTexture.TryGet() : source0;
    Orrin::Material* material = edgeDetectMaterial.TryGet();
    // The shader reads x for the depth bends and y for the slope part of the triangle mode.
    material->SetVector("_Sensitivity",
                        {sensitivityDepth, sensitivityNormals, 1.0f, sensitivityNormals});
    material->SetFloat("_SampleDistance", sampleDist);
    material->SetVector("_EdgeColor", {EdgeColor.r, EdgeColor.g, EdgeColor.b, EdgeColor.a});
    material->SetFloat("_EdgeThreshold", EdgeThreshold);
    material->SetFloat("_Exponent", edgeExp);
    Orrin::Graphics::Blit(source, destination, material, static_cast<int>(mode));
}

}  // namespace Dorva
