#pragma once
// Draws the particles of the system on its object in one draw call: each particle as a square
// facing the camera (`Billboard`), or as a copy of `mesh` (`Mesh`), tinted by its colour,
// sized and turned by it. The particles are built into one mesh once per camera and frame.
// Its first material is the alpha-blended, vertex-tinted sprite material unless set.
#include "base/math/Matrix4x4.h"
#include "host/render/Mesh.h"
#include "host/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace Orrin {

class Camera;
class ParticleSystem;
template <class T>
class Fields;

enum class ParticleSystemRenderMode { Billboard = 0, Mesh = 4 };

class ParticleSystemRenderer final : public Renderer {
    ORRIN_OBJECT(ParticleSystemRenderer, Renderer)

public:
    ParticleSystemRenderer();
    static void Describe(Fields<ParticleSystemRenderer>& fields);

    ParticleSystemRenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(ParticleSystemRenderMode mode) { m_renderMode = mode; }
    /// What `Mesh` mode draws for each particle (its first sub-mesh); nothing without one.
    const Shared<Mesh>& mesh() const { return m_mesh; }
    void setMesh(const Shared<Mesh>& mesh) { m_mesh = mesh; }

    Mesh* DrawnMesh() override;
    glm::mat4 DrawnMatrix() const override { return glm::mat4(1.0f); }
    Bounds LocalBounds() override;

private:
    ParticleSystem* System();
    void Build(const ParticleSystem& system, Vector3 right, Vector3 up);
    void BuildBillboards(const ParticleSystem& system, const Matrix4x4& toWorld, Vector3 right,
                         Vector3 up);
    void BuildMeshes(const ParticleSystem& system, const Matrix4x4& toWorld);

    ParticleSystemRenderMode m_renderMode = ParticleSystemRenderMode::Billboard;
    Shared<Mesh> m_mesh;

    Ref<ParticleSystem> m_system;
    Shared<Mesh> m_built;
    std::uint64_t m_builtFrame = ~std::uint64_t{0};
    const Camera* m_builtFor = nullptr;
    std::uint64_t m_builtVersion = ~std::uint64_t{0};
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uv;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace Orrin
