#pragma once
// Publishes the scene's character light to shaders every frame: the light direction as given
// ("_MyLightDir"), the rim direction turned from camera space into the world ("_RimDirection")
// and the rim colour ("_RimColor"). The rim colour of the first component that published one
// in this host is put back whenever any of them is disabled.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "host/object/Component.h"

#include <glm/vec4.hpp>

namespace Orrin {
class Camera;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class GetCamToWorldMatrix final : public Orrin::Behaviour {
    ORRIN_OBJECT(GetCamToWorldMatrix, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<GetCamToWorldMatrix>& fields);

    /// Sets "_RimColor", with or without a camera.
    void UpdateRimColorToShader();
    void UpdateMaterialData();
    /// The per-frame step: clamps and completes the directions and publishes them.
    void Publish();

    Orrin::Ref<Orrin::Camera> SceneCam;
    Orrin::Vector3 LightDirection{0, 0, 1};
    Orrin::Vector3 RimDirection{0, 0, 1};
    Orrin::Color RimColor{0, 0, 0, 1};
    glm::vec4 MediumVector{0.0f};

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Dorva
