#pragma once
// A cheap real-time shadow for a few chosen objects: an orthographic camera on this object
// draws only the caster layers, with a replacement shader, into a small single-channel texture,
// and the projector on the same object lays that texture, through the shadow material, over
// the receivers. The pair follows a target along the light's direction, so that the texture
// always covers the ground around it.
//
// The object must also carry a camera and a projector. The texture and the material are made
// when the component wakes and live until it is destroyed; its owner switches the whole object
// on and off.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "host/object/Component.h"

#include <cstdint>

namespace Orrin {
class Camera;
class Light;
class Material;
class Projector;
class RenderTexture;
class SceneObject;
class Shader;
class Texture;
class Transform;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class ProjectorShadow final : public Orrin::Behaviour {
    ORRIN_OBJECT(ProjectorShadow, Orrin::Behaviour)

public:
    /// The shadow texture's sample count.
    enum class AntiAliasing { Off = 1, x2 = 2, x4 = 4, x8 = 8 };
    enum class ShadowColorMode {
        ConstantColor = 0,
        LightColor = 1,
        ConstantColorMultiLightColor = 2
    };

    static constexpr const char* kRenderShadowShader = "Hidden/Tavrin/RenderShadow";
    static constexpr const char* kProjectorShadowShader = "Hidden/Tavrin/ProjectorShadow";
    /// The tag casters' shaders carry for the replacement shader.
    static constexpr const char* kReplacementTag = "RS";

    ProjectorShadow();
    ~ProjectorShadow() override;
    static void Describe(Orrin::Fields<ProjectorShadow>& fields);

    void SetFollowTarget(Orrin::SceneObject* obj);
    /// Makes `camera` the shadow camera, drawing the casters into `texture`.
    void SetCamera(Orrin::Camera* camera, Orrin::RenderTexture* texture, bool enableCamera);
    void SetCasterShadowLayer(int mask);
    void SetIgnoreShadowLayer(int mask);
    /// Replaces the shadow texture by one of the new sample count.
    void SetAntiAliasing(AntiAliasing aa);
    void SetShadowColor(Orrin::Color color);
    void SetShadowColorMode(ShadowColorMode mode);
    void EnableUseLightDirection(bool use) { _UseLightDirection = use; }
    /// Logs an error when asked to use a light that is missing; a missing light keeps the
    /// light transform known before.
    void SetLight(Orrin::Light* light, bool useLight);

    Orrin::Ref<Orrin::SceneObject> FollowTarget;
    int CasterShadowLayer = 0;
    int IgnoreShadowLayer = 0;
    Orrin::Vector2 _ShadowMapSize{1024, 1024};
    AntiAliasing _ShadowMapAntiAliasing = AntiAliasing::Off;
    Orrin::Color _ShadowColor{0, 0, 0, 1};
    ShadowColorMode _ShadowColorMode = ShadowColorMode::ConstantColor;
    Orrin::Shared<Orrin::Shader> _ShadowShader;
    Orrin::Shared<Orrin::Shader> _RenderShadowShader;
    Orrin::Shared<Orrin::Texture> _FalloffTex;
    /// Euler angles, in degrees, of the shadow's direction when no light gives it.
    Orrin::Vector3 _LightDirection{50, -30, -20};
    Orrin::Ref<Orrin::Light> _MainLight;
    bool _UseLightDirection = false;
    std::int32_t _LightDistance = 20;
    float _ProjectionSize = 10;

    // Filled at run time.
    Orrin::Ref<Orrin::Projector> _Projector;
    Orrin::Ref<Orrin::Transform> _Transform;
    Orrin::Ref<Orrin::Transform> _MainLightTransform;
    Orrin::Ref<Orrin::Transform> _FollowTargetTransform;
    Orrin::Ref<Orrin::Camera> _ShadowCam;
    Orrin::Ref<Orrin::Transform> _ShadowCamTransform;
    Orrin::Shared<Orrin::Material> _ShadowMat;
    Orrin::Shared<Orrin::RenderTexture> _ShadowRT;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Orrin::Color _GetShadowColor() const;
    void _CreateMaterial();
    void _CreateShadowRT();
    void _InitProjector();
};

}  // namespace Dorva
