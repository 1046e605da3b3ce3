#pragma once
// Leaves a ribbon behind its moving object: a point is added once the object has moved
// `minVertexDistance` from the last one, and each point lives `time` seconds. The ribbon turns
// to face the camera drawing it, narrowing from `startWidth` to `endWidth` and fading from
// `startColor` to `endColor` along its age.
#include "base/math/Color.h"
#include "host/render/Mesh.h"
#include "host/render/Renderer.h"

#include <deque>

namespace Orrin {

class Camera;

class TrailRenderer final : public Renderer {
    ORRIN_OBJECT(TrailRenderer, Renderer)

public:
    TrailRenderer();

    float time() const { return m_time; }
    void setTime(float seconds) { m_time = seconds; }
    float startWidth() const { return m_startWidth; }
    void setStartWidth(float width) { m_startWidth = width; }
    float endWidth() const { return m_endWidth; }
    void setEndWidth(float width) { m_endWidth = width; }
    Color startColor() const { return m_startColor; }
    void setStartColor(Color color) { m_startColor = color; }
    Color endColor() const { return m_endColor; }
    void setEndColor(Color color) { m_endColor = color; }
    float minVertexDistance() const { return m_minDistance; }
    void setMinVertexDistance(float distance) { m_minDistance = distance; }
    bool emitting() const { return m_emitting; }
    void setEmitting(bool emitting) { m_emitting = emitting; }
    int positionCount() const { return static_cast<int>(m_points.size()); }

    /// Forgets every point.
    void Clear() { m_points.clear(); }

    Mesh* DrawnMesh() override;
    glm::mat4 DrawnMatrix() const override { return glm::mat4(1.0f); }
    Bounds LocalBounds() override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    void Build(Vector3 eye);

    float m_time = 5.0f;
    float m_startWidth = 1.0f;
    float m_endWidth = 0.0f;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
    float m_minDistance = 0.1f;
    bool m_emitting = true;
    std::deque<Point> m_points;
    Shared<Mesh> m_ribbon;
    std::uint64_t m_builtFrame = 0;
    const Camera* m_builtFor = nullptr;
    std::size_t m_builtPoints = 0;
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uv;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace Orrin
