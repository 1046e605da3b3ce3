#pragma once
// Publishes the light of models shown inside the UI: light and rim directions given in the UI
// camera's space, published in the world ("_MyLightDirUI", "_RimDirectionUI"), and the rim
// colour ("_RimColorUI").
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

class UIGetCamToWorldMatrix final : public Orrin::Behaviour {
    ORRIN_OBJECT(UIGetCamToWorldMatrix, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<UIGetCamToWorldMatrix>& fields);

    void UpdateMaterialDataUI();
    /// The per-frame step; camera grids run it again right before they draw.
    void Publish();

    Orrin::Ref<Orrin::Camera> UICam;
    Orrin::Vector3 LightDirectionUI{0, 0, 1};
    Orrin::Vector3 RimDirectionUI{0, 0, 1};
    glm::vec4 MediumVectorUI{0.0f};
    Orrin::Color RimcolorUI{0, 0, 0, 1};

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Dorva
