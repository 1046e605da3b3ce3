#pragma once
// Projects its material onto the renderers inside its frustum: after a camera has drawn, every
// renderer it drew that lies in the projector's view and not on an ignored layer is drawn again
// with the projector's material. The material receives "_OrrinProjector", the matrix from world
// space to the projector's texture space (x and y 0 to 1 across the view, z 0 to 1 from the near
// to the far plane); its shader multiplies it with `orrin_ObjectToWorld`.
#include "host/object/Component.h"
#include "host/render/Material.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace Orrin {

class Projector final : public Behaviour {
    ORRIN_OBJECT(Projector, Behaviour)

public:
    Projector() = default;
    ~Projector() override;

    const Shared<Material>& material() const { return m_material; }
    void setMaterial(const Shared<Material>& material) { m_material = material; }
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float distance) { m_near = distance; }
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float distance) { m_far = distance; }
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float aspectRatio() const { return m_aspect; }
    void setAspectRatio(float aspect) { m_aspect = aspect; }
    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    int ignoreLayers() const { return m_ignoreLayers; }
    void setIgnoreLayers(int mask) { m_ignoreLayers = mask; }

    /// From world space to the projector's clip space.
    glm::mat4 viewProjection() const;

    /// The enabled projectors of the running host.
    static const std::vector<Projector*>& All();

protected:
    void OnEnable() override;
    void Deactivated() override;

private:
    Shared<Material> m_material;
    float m_near = 0.1f;
    float m_far = 100.0f;
    float m_fieldOfView = 60.0f;
    float m_aspect = 1.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 10.0f;
    int m_ignoreLayers = 0;
    bool m_listed = false;
};

}  // namespace Orrin
