/*
 * Keeps a queue of timed world positions and turns it into a camera-facing strip of triangles on
 * demand. LateUpdate drops expired points and adds new ones, while DrawnMesh calls Build only when
 * its cached ribbon no longer fits the frame, the camera or the number of points. Since the points
 * are in world space, the ribbon is drawn with an identity matrix.
 */
#include "host/render/TrailRenderer.h"

#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/render/Camera.h"
#include "host/render/Shader.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(TrailRenderer, "Orrin.TrailRenderer")

TrailRenderer::TrailRenderer() {
    setSharedMaterial(Material::Create(Shader::Find("Orrin/Sprite")));
}

void TrailRenderer::LateUpdate() {
    // A count no trail can have, so the next DrawnMesh rebuilds even if one point expired as
    // another was added and the frame and camera are the same.
    m_builtPoints = ~std::size_t{0};
    double now = World::Current().times().time;
    // Points are added in time order, so the oldest is in front and the loop can stop at the first
    // one still alive. It runs before the emitting test, so a trail that stopped emitting still
    // runs out.
    while (!m_points.empty() && now - m_points.front().born > m_time) {
        m_points.pop_front();
    }
    if (!m_emitting) {
        return;
    }
    Vector3 here = transform().position();
    // The empty test must come first, as back() needs a point. Squared lengths spare a square
    // root: the default 0.1 compares as 0.01.
    if (m_points.empty() ||
        (here - m_points.back().position).sqrMagnitude() >= m_minDistance * m_minDistance) {
        m_points.push_back({here, now});
    }
}

Bounds TrailRenderer::LocalBounds() {
    if (m_points.empty()) {
        return {};
    }
    Bounds box{m_points.front().position, {}};
    for (const Point& p : m_points) {
        box.Encapsulate(p.position);
    }
    // The ribbon's edges lie up to half a width from the points, so a box around the points alone
    // would cut them off.
    float half = std::max(m_startWidth, m_endWidth) * 0.5f;
    box.Expand(half * 2);
    return box;
}

Mesh* TrailRenderer::DrawnMesh() {
    // Build needs a neighbour for each point's direction and divides by n - 1, so a single point
    // cannot be drawn.
    if (m_points.size() < 2) {
        return nullptr;
    }
    Camera* camera = Camera::current();
    std::uint64_t frame = World::Current().frameCount();
    // Once per camera and frame: culling and drawing both ask.
    if (!m_ribbon || frame != m_builtFrame || camera != m_builtFor ||
        m_points.size() != m_builtPoints) {
        Build(camera ? camera->transform().position()
                     : transform().position() - Vector3::Forward());
        m_builtFrame = frame;
        m_builtFor = camera;
        m_builtPoints = m_points.size();
    }
    return m_ribbon.Get();
}

void TrailRenderer::Build(Vector3 eye) {
    if (!m_ribbon) {
        m_ribbon = Mesh::Create();
    }
    std::size_t n = m_points.size();
    m_vertices.resize(n * 2);
    m_colors.resize(n * 2);
    m_uv.resize(n * 2);
    m_indices.clear();
    double now = World::Current().times().time;
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 p = m_points[i].position;
        Vector3 along = i + 1 < n ? m_points[i + 1].position - p : p - m_points[i - 1].position;
        // Perpendicular to both the trail and the line to the eye, which turns the flat of the
        // strip towards the eye.
        Vector3 side = Vector3::Cross(along, eye - p).normalized();
        // 0 for the newest point, 1 for one about to expire.
        float age = m_time > 0 ? static_cast<float>((now - m_points[i].born) / m_time) : 1.0f;
        // setTime may have shortened the lifetime since the last LateUpdate, which leaves points
        // older than it.
        age = std::clamp(age, 0.0f, 1.0f);
        float half = (m_startWidth + (m_endWidth - m_startWidth) * age) * 0.5f;
        Color color = Color::LerpUnclamped(m_startColor, m_endColor, age);
        m_vertices[i * 2] = p - side * half;
        m_vertices[i * 2 + 1] = p + side * half;
        m_colors[i * 2] = m_colors[i * 2 + 1] = color;
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        m_uv[i * 2] = {u, 0};
        m_uv[i * 2 + 1] = {u, 1};
        if (i + 1 < n) {
            auto a = static_cast<std::uint32_t>(i * 2);
            // Two triangles join this pair of vertices to the next: for i = 1 they are 2, 3, 5 and
            // 2, 5, 4.
            m_indices.insert(m_indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    m_ribbon->Clear();
    m_ribbon->setVertices(m_vertices);
    m_ribbon->setColors(m_colors);
    m_ribbon->setUv(m_uv);
    m_ribbon->setTriangles(std::span<const std::uint32_t>(m_indices));
}

}  // namespace Orrin
