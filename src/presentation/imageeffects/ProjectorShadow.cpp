/*
 * Draws the casters into a shadow texture with one camera and spreads that texture over the
 * receivers with a projector. Awake builds the chain in order of need: texture, material,
 * projector, then the target to follow and the camera. LateUpdate then moves this object with its
 * target and turns the camera. The colour and layer setters store their value first and push it
 * only into a part that exists, so they also work before Awake, which reads the stored fields.
 */
#include "presentation/imageeffects/ProjectorShadow.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/Projector.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/EffectResources.h"

#include <fmt/format.h>

namespace Dorva {

ORRIN_DEFINE_TYPE(ProjectorShadow, "ProjectorShadow")

ProjectorShadow::ProjectorShadow() = default;
ProjectorShadow::~ProjectorShadow() = default;

void ProjectorShadow::Describe(Orrin::Fields<ProjectorShadow>& fields) {
    fields.Add("FollowTarget", &ProjectorShadow::FollowTarget)
        .Add("CasterShadowLayer", &ProjectorShadow::CasterShadowLayer)
        .Add("IgnoreShadowLayer", &ProjectorShadow::IgnoreShadowLayer)
        .Add("_ShadowMapSize", &ProjectorShadow::_ShadowMapSize)
        .Add("_ShadowMapAntiAliasing", &ProjectorShadow::_ShadowMapAntiAliasing)
        .Add("_ShadowColor", &ProjectorShadow::_ShadowColor)
        .Add("_ShadowColorMode", &ProjectorShadow::_ShadowColorMode)
        .Add("_ShadowShader", &ProjectorShadow::_ShadowShader)
        .Add("_RenderShadowShader", &ProjectorShadow::_RenderShadowShader)
        .Add("_FalloffTex", &ProjectorShadow::_FalloffTex)
        .Add("_LightDirection", &ProjectorShadow::_LightDirection)
        .Add("_MainLight", &ProjectorShadow::_MainLight)
        .Add("_UseLightDirection", &ProjectorShadow::_UseLightDirection)
        .Add("_LightDistance", &ProjectorShadow::_LightDistance)
        .Add("_ProjectionSize", &ProjectorShadow::_ProjectionSize);
}

void ProjectorShadow::Awake() {
    EffectResources::Install();  // the two shaders are built in
    // A shader assigned beforehand is kept, and the lookup by name fills only an empty field. A
    // failed lookup is logged and the set-up goes on.
    if (!_RenderShadowShader) {
        _RenderShadowShader = Orrin::Shader::Find(kRenderShadowShader);
        if (!_RenderShadowShader) {
            Orrin::Log::Info(
                fmt::format("RenderShadowShader is not specified yet and can not found the default "
                            "Shader[\"{}\"]",
                            kRenderShadowShader));
        }
    }
    if (!_ShadowShader) {
        _ShadowShader = Orrin::Shader::Find(kProjectorShadowShader);
    }
    _Transform = Orrin::Ref<Orrin::Transform>(&transform());
    // The order matters: the material takes the texture, the projector takes the material, and the
    // camera at the end takes the texture as its target.
    _CreateShadowRT();
    _CreateMaterial();
    _InitProjector();
    SetFollowTarget(FollowTarget.TryGet());
    SetCamera(sceneObject().GetComponent<Orrin::Camera>(), _ShadowRT.TryGet(), true);
}

namespace {

// Truncation is defined only for what an int holds; a side beyond that is refused here, and
// the host refuses the sides it cannot make (0, negative, too large).
int Side(float pixels) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    // The upper bound is exclusive because 2147483648 is one more than the largest int. A side of
    // 1024.9 passes and becomes 1024.
    if (!(pixels >= -2147483648.0f && pixels < 2147483648.0f)) {
        Orrin::ThrowArgumentRange("_ShadowMapSize",
                                  fmt::format("{} pixels is no side of a shadow texture", pixels));
    }
    return static_cast<int>(pixels);
}

}  // namespace

void ProjectorShadow::_CreateShadowRT() {
    _ShadowRT = Orrin::RenderTexture::Create(Side(_ShadowMapSize.x), Side(_ShadowMapSize.y), 0,
                                             Orrin::RenderTextureFormat::R8);
    _ShadowRT->setName("ShadowRT");
    // The enumerators are the sample counts themselves, Off being 1 and x4 being 4, so the cast
    // needs no table.
    _ShadowRT->setAntiAliasing(static_cast<int>(_ShadowMapAntiAliasing));
    _ShadowRT->setFilterMode(Orrin::FilterMode::Bilinear);
    _ShadowRT->setWrapMode(Orrin::TextureWrapMode::Clamp);
}

void ProjectorShadow::_CreateMaterial() {
    _ShadowMat = Orrin::Material::Create(_ShadowShader);
    // The constant colour whatever the mode, until a colour or a mode is set.
    _ShadowMat->SetColor("_Color", _ShadowColor);
    _ShadowMat->SetTexture("_FalloffTex", _FalloffTex);
    // The material holds this particular texture, so whoever replaces _ShadowRT must set it here
    // again, as SetAntiAliasing does.
    _ShadowMat->SetTexture("_ShadowTex", Orrin::Shared<Orrin::Texture>(_ShadowRT.Get()));
}

void ProjectorShadow::_InitProjector() {
    auto* projector = sceneObject().GetComponent<Orrin::Projector>();
    _Projector = Orrin::Ref<Orrin::Projector>(projector);
    // Without a projector the reference stays null, and SetIgnoreShadowLayer later skips it.
    if (projector == nullptr) {
        return;
    }
    projector->setOrthographic(true);
    // SetCamera gives the camera the same size. The two must agree, or the projected shadow would
    // be larger or smaller than the area that was drawn.
    projector->setOrthographicSize(_ProjectionSize);
    // Width over height, so a map of 1024 by 512 gives 2 and the projected area keeps the
    // proportions of the texture.
    projector->setAspectRatio(_ShadowMapSize.x / _ShadowMapSize.y);
    projector->setMaterial(_ShadowMat);
    projector->setIgnoreLayers(IgnoreShadowLayer);
}

void ProjectorShadow::SetCamera(Orrin::Camera* camera, Orrin::RenderTexture* texture,
                                bool enableCamera) {
    // Both references are replaced even by null, so a null camera detaches the component:
    // LateUpdate and the setters then skip the camera steps.
    _ShadowCam = Orrin::Ref<Orrin::Camera>(camera);
    _ShadowCamTransform = Orrin::Ref<Orrin::Transform>(camera ? &camera->transform() : nullptr);
    if (camera == nullptr) {
        return;
    }
    camera->setClearFlags(Orrin::CameraClearFlags::SolidColor);
    // Pixels that no caster covers stay at zero, which tells them apart from the drawn shadow.
    camera->setBackgroundColor(Orrin::Color(0, 0, 0, 0));
    camera->setOrthographic(true);
    camera->setOrthographicSize(_ProjectionSize);
    camera->setDepth(-100);  // before the main cameras
    camera->setCullingMask(CasterShadowLayer);
    camera->setTargetTexture(Orrin::Shared<Orrin::RenderTexture>(texture));
    camera->setEnabled(enableCamera);
    camera->SetReplacementShader(_RenderShadowShader, kReplacementTag);
}

void ProjectorShadow::LateUpdate() {
    Orrin::Transform* target = _FollowTargetTransform.TryGet();
    // Both tests are needed. SetFollowTarget(nullptr) empties FollowTarget but leaves the old
    // transform in place, so it is the first test that stops the following.
    if (!FollowTarget || target == nullptr) {
        return;
    }
    Orrin::Transform& self = transform();
    Orrin::Vector3 offset;
    Orrin::Vector3 angles;
    Orrin::Transform* light = _MainLightTransform.TryGet();
    // With the flag set but no living light transform, the fixed angles of _LightDirection are
    // used instead.
    if (_UseLightDirection && light != nullptr) {
        // Backs away from the target against the light. With a distance of 20 and a light pointing
        // straight down, (0, -1, 0), the offset is (0, 20, 0), which is 20 units above the target.
        offset = light->forward() * static_cast<float>(-_LightDistance);
        angles = light->eulerAngles();
    } else {
        // The forward of the rotation set in the previous frame.
        offset = self.forward() * static_cast<float>(-_LightDistance);
        angles = _LightDirection;
    }
    self.setPosition(target->position() + offset);
    // Awake takes the camera from this same object, so there the rotation turns the projector too
    // and becomes the forward that the next frame reads.
    if (Orrin::Transform* eye = _ShadowCamTransform.TryGet()) {
        eye->setRotation(Orrin::Quaternion::Euler(angles));
    }
}

Orrin::Color ProjectorShadow::_GetShadowColor() const {
    Orrin::Light* light = _MainLight.TryGet();
    // Without a light, the light-based modes take white for its colour.
    Orrin::Color lightColor = light ? light->color() : Orrin::Color::White();
    switch (_ShadowColorMode) {
        case ShadowColorMode::ConstantColor:
            return _ShadowColor;
        case ShadowColorMode::LightColor:
            return lightColor;
        case ShadowColorMode::ConstantColorMultiLightColor:
            return lightColor * _ShadowColor;
    }
    // Reached only when the field holds a number outside the enum, such as 3. The switch has no
    // default, so a compiler can warn when a new mode is left out.
    Orrin::Log::Error(fmt::format("Unprocess ShadowColorMode : {}, return black instead.",
                                  static_cast<int>(_ShadowColorMode)));
    return Orrin::Color(0, 0, 0, 1);
}

void ProjectorShadow::SetShadowColor(Orrin::Color color) {
    _ShadowColor = color;
    if (_ShadowMat) {
        // The colour is worked out from the mode and not taken straight from the argument: under
        // LightColor the new colour is only stored, and shows once a mode that uses it is set.
        _ShadowMat->SetColor("_Color", _GetShadowColor());
    }
}

void ProjectorShadow::SetShadowColorMode(ShadowColorMode mode) {
    _ShadowColorMode = mode;
    if (_ShadowMat) {
        _ShadowMat->SetColor("_Color", _GetShadowColor());
    }
}

void ProjectorShadow::SetCasterShadowLayer(int mask) {
    CasterShadowLayer = mask;
    if (Orrin::Camera* camera = _ShadowCam.TryGet()) {
        camera->setCullingMask(mask);
    }
}

void ProjectorShadow::SetIgnoreShadowLayer(int mask) {
    IgnoreShadowLayer = mask;
    if (Orrin::Projector* projector = _Projector.TryGet()) {
        projector->setIgnoreLayers(mask);
    }
}

// LateUpdate aims by _MainLightTransform while the colour modes read _MainLight. After a null
// light the direction can therefore still come from the former light, while its colour counts as
// white.
void ProjectorShadow::SetLight(Orrin::Light* light, bool useLight) {
    if (useLight && light == nullptr) {
        Orrin::Log::Error("Try to useLight but parameter `light` is null");
    }
    _MainLight = Orrin::Ref<Orrin::Light>(light);
    _UseLightDirection = useLight;
    if (light != nullptr) {
        _MainLightTransform = Orrin::Ref<Orrin::Transform>(&light->transform());
    }
}

void ProjectorShadow::SetFollowTarget(Orrin::SceneObject* obj) {
    FollowTarget = Orrin::Ref<Orrin::SceneObject>(obj);
    if (obj != nullptr) {
        _FollowTargetTransform = Orrin::Ref<Orrin::Transform>(&obj->transform());
    }
}

void ProjectorShadow::SetAntiAliasing(AntiAliasing aa) {
    _ShadowMapAntiAliasing = aa;
    Orrin::Camera* camera = _ShadowCam.TryGet();
    if (_ShadowRT) {
        if (camera != nullptr) {
            // The camera lets go of the old texture before it is destroyed, so that it never holds
            // a dead target. The new texture is then handed to both of its users, the camera and
            // the material.
            camera->setTargetTexture(nullptr);
        }
        Orrin::Object::DestroyImmediate(_ShadowRT.Get());
        _ShadowRT = {};
    }
    // Reads the sample count from the field, which is why the field is set first.
    _CreateShadowRT();
    if (camera != nullptr) {
        camera->setTargetTexture(_ShadowRT);
    }
    if (_ShadowMat) {
        _ShadowMat->SetTexture("_ShadowTex", Orrin::Shared<Orrin::Texture>(_ShadowRT.Get()));
    }
}

void ProjectorShadow::OnDestroy() {
    if (!_ShadowRT) {
        return;
    }
    // Detached before the texture is destroyed, and switched off so that the camera does not go on
    // drawing without it.
    if (Orrin::Camera* camera = _ShadowCam.TryGet()) {
        camera->setTargetTexture(nullptr);
        camera->setEnabled(false);
    }
    Orrin::Object::DestroyImmediate(_ShadowRT.Get());
    _ShadowRT = {};
}

}  // namespace Dorva
