/*
 * Points a camera at a pair of pooled textures and keeps them at the current render size. Awake
 * only finds the camera and subscribes to resolution changes; the textures appear when
 * CreatRenderTexture runs, called directly or by a change of size. OnDestroy unsubscribes and
 * gives them back.
 */
#include "presentation/imageeffects/RenderScreen.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "presentation/render/ResolutionManager.h"

#include <cmath>
#include <string>

namespace Dorva {

namespace {

// One count shared by all render screens. It numbers the pairs for their names and does not go
// down when a pair is released.
struct RenderScreenCount {
    std::int32_t count = 0;
};

}  // namespace

ORRIN_DEFINE_TYPE(RenderScreen, "RenderScreen")

RenderScreen::RenderScreen() = default;
RenderScreen::~RenderScreen() = default;

void RenderScreen::Describe(Orrin::Fields<RenderScreen>& fields) {
    fields.Add("renderCamera", &RenderScreen::renderCamera);
}

std::int32_t RenderScreen::count() {
    return Orrin::Services::Get<RenderScreenCount>().count;
}

void RenderScreen::Awake() {
    if (!renderCamera) {
        renderCamera = Orrin::Ref<Orrin::Camera>(sceneObject().GetComponent<Orrin::Camera>());
    }
    // Kept in a member because OnDestroy must hand the same delegate to Remove. It captures this,
    // so it must not stay subscribed after the component is gone.
    m_handler = std::make_unique<ChangeDelegate>(
        [this](std::int32_t width, std::int32_t height) { ChangeResolution(width, height); });
    ResolutionManager::chanelCalllBack().Add(*m_handler);
}

void RenderScreen::OnDestroy() {
    if (m_handler) {
        ResolutionManager::chanelCalllBack().Remove(*m_handler);
    }
    Clear();
}

void RenderScreen::Clear() {
    Orrin::RenderTexture::ReleaseTemporary(colorTexture);
    Orrin::RenderTexture::ReleaseTemporary(depthTexture);
    // Emptied so that a second Clear does not give the same texture back twice.
    colorTexture = {};
    depthTexture = {};
}

void RenderScreen::CreatRenderTexture() {
    Clear();
    if (!colorTexture) {
        std::int32_t number = ++Orrin::Services::Get<RenderScreenCount>().count;
        Orrin::Vector2 size = ResolutionManager::GetInstance()->GetCurResolution();
        // Rounded to the nearest pixel, so 719.6 becomes 720. ChangeResolution compares new sizes
        // with these values.
        lastWidth = static_cast<std::int32_t>(std::lround(size.x));
        lastHeight = static_cast<std::int32_t>(std::lround(size.y));
        colorTexture = Orrin::RenderTexture::GetTemporary(lastWidth, lastHeight, 0,
                                                          Orrin::RenderTextureFormat::ARGB32,
                                                          "colorTexture_" + std::to_string(number));
        depthTexture = Orrin::RenderTexture::GetTemporary(lastWidth, lastHeight, 24,
                                                          Orrin::RenderTextureFormat::Depth,
                                                          "depthTexture_" + std::to_string(number));
    }
    // Published again for each new pair, since shaders would otherwise keep reading the depth
    // texture that went back to the pool.
    Orrin::Shader::SetGlobalTexture("_VQDepthTexture",
                                    Orrin::Shared<Orrin::Texture>(depthTexture.Get()));
    Orrin::Shader::SetGlobalVector("_VQDepthTexture_ST", depth_st);
    if (Orrin::Camera* camera = renderCamera.TryGet()) {
        camera->SetTargetBuffers(colorTexture->colorBuffer(), depthTexture->depthBuffer());
    }
}

void RenderScreen::Tell(void (RenderScreenUser::*what)()) {
    // By index: a user may add components while it is told.
    const auto& components = sceneObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* user = dynamic_cast<RenderScreenUser*>(components[i])) {
            (user->*what)();
        }
    }
}

void RenderScreen::ChangeResolution(std::int32_t width, std::int32_t height) {
    // A change to the size already in use is dropped here, without disturbing the camera or its
    // users.
    if (!enabled() || (width == lastWidth && height == lastHeight)) {
        return;
    }
    Orrin::Camera* camera = renderCamera.TryGet();
    if (camera != nullptr) {
        camera->setEnabled(false);
    }
    // The users let go of the old pair before it returns to the pool, and take up the new one only
    // once it exists. The camera stays off in between, so it cannot draw into a half-changed set.
    Tell(&RenderScreenUser::clearRenderTexture);
    CreatRenderTexture();
    Tell(&RenderScreenUser::ReserEffect);
    if (camera != nullptr) {
        camera->setEnabled(true);
    }
}

}  // namespace Dorva
