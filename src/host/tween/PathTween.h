#pragma once
// Movement along a path from the current position through the given points, at an even speed
// along its length. A curved path is measured with `resolution` samples a segment. Reaching a
// point raises the waypoint hook with its index; the start is point 0.
#include "host/tween/ValueTween.h"

#include <vector>

namespace Orrin {

class PathTween final : public ValueTween<Vector3> {
public:
    /// `resolution` is clamped to 1..100.
    void SetPath(std::vector<Vector3> points, PathType type, PathMode mode, int resolution);
    PathMode mode() const { return m_mode; }

protected:
    void Startup() override;
    void Render(float eased, std::int64_t, bool loopChanged, bool fireNested) override;
    float SpeedDistance() const override;
    void ResetKind() override;

private:
    Vector3 PointOn(std::size_t segment, float t) const;

    struct Sample {
        float distance;  // from the start of the path
        std::size_t segment;
        float t;
    };
    std::vector<Vector3> m_given;
    std::vector<Vector3> m_points;  // the start, then the given points
    std::vector<Sample> m_samples;
    PathType m_type = PathType::Linear;
    PathMode m_mode = PathMode::Full3D;
    int m_resolution = 10;
    int m_waypoint = -1;
};

}  // namespace Orrin
