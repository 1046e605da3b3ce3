/*
 * Turns the live particles into a single mesh of world-space vertices, which is why the matrix it
 * is drawn with is the identity. DrawnMesh finds the system on the same object, takes the camera's
 * axes and calls Build when its cached mesh is out of date. Build empties the shared vertex,
 * colour, uv and index vectors, lets one of two builders fill them according to the render mode,
 * then uploads them. LocalBounds reads the same particle buffer separately and does not need a
 * built mesh.
 */
#include "host/particles/ParticleSystemRenderer.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Camera.h"
#include "host/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orrin {

ORRIN_DEFINE_TYPE(ParticleSystemRenderer, "Orrin.ParticleSystemRenderer")

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

Vector3 Apply(const Matrix4x4& m, Vector3 p) {
    return m.MultiplyPoint3x4(p);
}

Vector3 ApplyDirection(const Matrix4x4& m, Vector3 d) {
    return m.MultiplyVector(d);
}

}  // namespace

void ParticleSystemRenderer::Describe(Fields<ParticleSystemRenderer>& fields) {
    fields.Add("renderMode", &ParticleSystemRenderer::m_renderMode)
        .Add("mesh", &ParticleSystemRenderer::m_mesh);
}

ParticleSystemRenderer::ParticleSystemRenderer() {
    setSharedMaterial(Material::Create(Shader::Find("Orrin/Sprite")));
}

// The lookup is repeated while m_system is empty, so a system added after this renderer is still
// found. Callers must handle null.
ParticleSystem* ParticleSystemRenderer::System() {
    if (!m_system) {
        m_system = Ref<ParticleSystem>(sceneObject().GetComponent<ParticleSystem>());
    }
    return m_system.TryGet();
}

// The box is in world space despite the name, matching the world-space vertices and identity
// matrix. Without particles it is a default Bounds.
Bounds ParticleSystemRenderer::LocalBounds() {
    ParticleSystem* system = System();
    if (!system || system->particleCount() == 0) {
        return {};
    }
    const ParticleBuffer& p = system->particles();
    Matrix4x4 toWorld = system->SimulationToWorld();
    Vector3 scale = system->SizeScale();
    float reach = 0;
    // Starts at the first particle rather than at the origin, which would otherwise always be
    // inside the box.
    Bounds box{Apply(toWorld, {p.px[0], p.py[0], p.pz[0]}), {}};
    for (std::size_t i = 0; i < p.count(); ++i) {
        box.Encapsulate(Apply(toWorld, {p.px[i], p.py[i], p.pz[i]}));
        Vector3 size = Vector3::Scale(system->CurrentSize(i), scale);
        // One reach serves the whole box: the largest size on any axis of any particle, taken
        // without sign because a mirrored scale makes sizes negative.
        reach = std::max({reach, std::abs(size.x), std::abs(size.y), std::abs(size.z)});
    }
    if (m_renderMode == ParticleSystemRenderMode::Mesh && m_mesh) {
        Vector3 extent = m_mesh->bounds().center + m_mesh->bounds().extents;
        reach *= std::max({std::abs(extent.x), std::abs(extent.y), std::abs(extent.z), 1.0f});
    }
    // A turned square reaches out by half its diagonal.
    box.Expand(reach * 1.5f);
    return box;
}

Mesh* ParticleSystemRenderer::DrawnMesh() {
    ParticleSystem* system = System();
    // The mesh check also protects BuildMeshes, which dereferences m_mesh without testing it.
    if (!system || system->particleCount() == 0 ||
        (m_renderMode == ParticleSystemRenderMode::Mesh && !m_mesh)) {
        return nullptr;
    }
    Camera* camera = Camera::current();
    std::uint64_t frame = World::Current().frameCount();
    // Once per camera, frame and change: culling and drawing both ask.
    if (!m_built || frame != m_builtFrame || camera != m_builtFor ||
        system->version() != m_builtVersion) {
        // With no current camera, squares face along the world axes.
        Vector3 right = camera ? camera->transform().right() : Vector3::Right();
        Vector3 up = camera ? camera->transform().up() : Vector3::Up();
        Build(*system, right, up);
        m_builtFrame = frame;
        m_builtFor = camera;
        m_builtVersion = system->version();
    }
    return m_built.Get();
}

void ParticleSystemRenderer::Build(const ParticleSystem& system, Vector3 right, Vector3 up) {
    if (!m_built) {
        m_built = Mesh::Create();
    }
    m_vertices.clear();
    m_colors.clear();
    m_uv.clear();
    m_indices.clear();
    Matrix4x4 toWorld = system.SimulationToWorld();
    if (m_renderMode == ParticleSystemRenderMode::Mesh) {
        BuildMeshes(system, toWorld);
    } else {
        BuildBillboards(system, toWorld, right, up);
    }
    m_built->Clear();
    // 16-bit indices address vertices 0 to 65535. 16383 squares make 65532 vertices and stay at 16
    // bits; 16384 make 65536 and switch to 32.
    m_built->setIndexFormat(m_vertices.size() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    m_built->setVertices(m_vertices);
    m_built->setColors(m_colors);
    m_built->setUv(m_uv);
    m_built->setTriangles(std::span<const std::uint32_t>(m_indices));
}

void ParticleSystemRenderer::BuildBillboards(const ParticleSystem& system, const Matrix4x4& toWorld,
                                             Vector3 right, Vector3 up) {
    const ParticleBuffer& p = system.particles();
    Vector3 scale = system.SizeScale();
    std::size_t n = p.count();
    m_vertices.reserve(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 centre = Apply(toWorld, {p.px[i], p.py[i], p.pz[i]});
        Vector3 size = Vector3::Scale(system.CurrentSize(i), scale);
        // Clockwise as the camera sees it.
        float turn = p.rotation[i] * kRadians;
        float c = std::cos(turn);
        float s = std::sin(turn);
        // At a turn of 90 degrees c is 0 and s is 1, so across points along -up and along points
        // along right: a quarter turn clockwise. Halving the size makes each vector run from the
        // centre to an edge.
        Vector3 across = (right * c - up * s) * (size.x * 0.5f);
        Vector3 along = (right * s + up * c) * (size.y * 0.5f);
        Color color = system.CurrentColor(i);
        // Taken before the corners are added, so it is the index of this particle's first corner.
        // The second particle gets 4 and its triangles are 4, 5, 6 and 4, 6, 7.
        auto first = static_cast<std::uint32_t>(m_vertices.size());
        m_vertices.insert(m_vertices.end(), {centre - across - along, centre - across + along,
                                             centre + across + along, centre + across - along});
        m_colors.insert(m_colors.end(), {color, color, color, color});
        // Same order as the corners above: bottom left, top left, top right, bottom right.
        m_uv.insert(m_uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m_indices.insert(m_indices.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void ParticleSystemRenderer::BuildMeshes(const ParticleSystem& system, const Matrix4x4& toWorld) {
    const ParticleBuffer& p = system.particles();
    const Mesh& shape = *m_mesh;
    const std::vector<Vector3>& corners = shape.vertices();
    const std::vector<Vector2>& uv = shape.uv();
    const std::vector<std::uint32_t>& triangles = shape.GetIndices(0);
    Vector3 scale = system.SizeScale();
    std::size_t n = p.count();
    // Meshes take the turn of the system's space, then their own about their Z axis.
    Vector3 ax = ApplyDirection(toWorld, Vector3::Right()).normalized();
    // Normalizing strips the scale from the axes. It arrives through SizeScale instead, and would
    // count twice if both kept it.
    Vector3 ay = ApplyDirection(toWorld, Vector3::Up()).normalized();
    Vector3 az = ApplyDirection(toWorld, Vector3::Forward()).normalized();
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 centre = Apply(toWorld, {p.px[i], p.py[i], p.pz[i]});
        Vector3 size = Vector3::Scale(system.CurrentSize(i), scale);
        float turn = p.rotation[i] * kRadians;
        float c = std::cos(turn);
        float s = std::sin(turn);
        // The same clockwise turn as for squares, but about the system's Z axis, so z takes no
        // part in it.
        Vector3 x = (ax * c - ay * s) * size.x;
        Vector3 y = (ax * s + ay * c) * size.y;
        Vector3 z = az * size.z;
        Color color = system.CurrentColor(i);
        auto first = static_cast<std::uint32_t>(m_vertices.size());
        for (std::size_t v = 0; v < corners.size(); ++v) {
            Vector3 corner = corners[v];
            m_vertices.push_back(centre + x * corner.x + y * corner.y + z * corner.z);
            m_colors.push_back(color);
            // A mesh with fewer uvs than vertices is padded with zeros, keeping one uv for each
            // vertex.
            m_uv.push_back(v < uv.size() ? uv[v] : Vector2{});
        }
        for (std::uint32_t index : triangles) {
            // The mesh's indices count from its own first vertex, so each copy shifts them by
            // where its vertices begin.
            m_indices.push_back(first + index);
        }
    }
}

}  // namespace Orrin
