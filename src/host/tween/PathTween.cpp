/*
 * Moves a position along a polyline or curve at a speed even in distance rather than in curve
 * parameter. Startup builds the points from the current position and tabulates the distance
 * covered at each sample; Render turns progress into a distance, finds it in that table and asks
 * PointOn for the position. SpeedDistance reads the same table, so it gives zero until Startup has
 * filled it.
 */
#include "host/tween/PathTween.h"

#include "host/tween/TweenValueMath.h"

#include <algorithm>

namespace Orrin {

void PathTween::SetPath(std::vector<Vector3> points, PathType type, PathMode mode, int resolution) {
    m_given = std::move(points);
    m_type = type;
    m_mode = mode;
    // The lower bound of 1 keeps Startup from dividing by zero steps.
    m_resolution = std::clamp(resolution, 1, 100);
}

Vector3 PathTween::PointOn(std::size_t segment, float t) const {
    const Vector3& a = m_points[segment];
    const Vector3& b = m_points[segment + 1];
    if (m_type == PathType::Linear) {
        return TweenMath::Along(a, b - a, t);
    }
    // The ends reflect their neighbours, so the curve leaves and arrives straight.
    Vector3 before = segment > 0 ? m_points[segment - 1] : a * 2.0f - b;
    Vector3 after = segment + 2 < m_points.size() ? m_points[segment + 2] : b * 2.0f - a;
    // Uniform Catmull-Rom: t = 0 gives a and t = 1 gives b, so neighbouring segments meet at their
    // shared point.
    float t2 = t * t;
    float t3 = t2 * t;
    return (a * 2.0f + (b - before) * t + (before * 2.0f - a * 5.0f + b * 4.0f - after) * t2 +
            (a * 3.0f - before - b * 3.0f + after) * t3) *
           0.5f;
}

void PathTween::Startup() {
    m_start = Read();
    m_points.clear();
    m_points.push_back(m_start);
    for (const Vector3& p : m_given) {
        // Relative points are offsets from the start, not from one another: start x = 1 with given
        // x = 1 and 2 gives 2 and 3. m_given stays as it was, so another Startup can rebase it.
        m_points.push_back(relative() ? m_start + p : p);
    }
    m_samples.clear();
    // This zero sample gives the first real one a predecessor for Render to interpolate from.
    m_samples.push_back({0.0f, 0, 0.0f});
    float distance = 0.0f;
    int steps = m_type == PathType::Linear ? 1 : m_resolution;
    for (std::size_t s = 0; s + 1 < m_points.size(); ++s) {
        Vector3 last = m_points[s];
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Vector3 p = PointOn(s, t);
            distance += TweenMath::Length(p - last);
            last = p;
            m_samples.push_back({distance, s, t});
        }
    }
    m_end = m_points.back();
    m_waypoint = -1;
}

void PathTween::Render(float eased, std::int64_t, bool loopChanged, bool fireNested) {
    if (m_points.size() < 2) {
        Write(m_start);
        return;
    }
    float total = m_samples.back().distance;
    // Progress outside 0..1, as an overshooting ease may give, stops at the path's ends.
    float want = std::clamp(eased > 0.0f ? eased : 0.0f, 0.0f, 1.0f) * total;
    auto it = std::lower_bound(m_samples.begin(), m_samples.end(), want,
                               [](const Sample& s, float d) { return s.distance < d; });
    Vector3 at = m_points.back();
    std::size_t segment = m_points.size() - 2;
    float along = 1.0f;
    if (it == m_samples.begin()) {
        at = m_points.front();
        segment = 0;
        along = 0.0f;
    } else if (it != m_samples.end()) {
        const Sample& hi = *it;
        const Sample& lo = *(it - 1);
        float span = hi.distance - lo.distance;
        float f = span > 0.0f ? (want - lo.distance) / span : 1.0f;
        // A segment's first sample follows the previous segment's last, whose t is 1 but means 0
        // here. With linear segments 3 and 1 long, progress 0.875 wants distance 3.5, which is
        // segment 1 at t = 0.5.
        float loT = lo.segment == hi.segment ? lo.t : 0.0f;
        segment = hi.segment;
        along = loT + (hi.t - loT) * f;
        at = PointOn(segment, along);
    }
    Write(snapping() ? TweenMath::Snap(at) : at);
    int reached = static_cast<int>(segment) + (along >= 1.0f ? 1 : 0);
    if (loopChanged) {
        m_waypoint = -1;
    }
    if (reached != m_waypoint) {
        // Stored even when hooks are silenced, and before the hook runs, so the same point is not
        // reported again later. A step past several points reports just the last.
        m_waypoint = reached;
        if (fireNested && hooks() && hooks()->onWaypointChange) {
            WaypointAction hook = hooks()->onWaypointChange;
            hook(reached);
        }
    }
}

float PathTween::SpeedDistance() const {
    return m_samples.empty() ? 0.0f : m_samples.back().distance;
}

void PathTween::ResetKind() {
    m_given.clear();
    m_points.clear();
    m_samples.clear();
    m_type = PathType::Linear;
    m_mode = PathMode::Full3D;
    m_resolution = 10;
    m_waypoint = -1;
}

}  // namespace Orrin
