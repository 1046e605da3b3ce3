/*
 * Builds a listener's axes from a position and two directions, and expresses world points along
 * them. Make replaces unusable input and leaves forward and up at unit length and at right angles,
 * which Local relies on.
 */
#include "host/audio/ListenerPose.h"

#include <cmath>

namespace Orrin {

namespace {

// Rejects lengths of about 0.000001 or less, which cannot be normalized reliably.
bool Usable(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
           v.sqrMagnitude() > 1e-12f;
}

}  // namespace

ListenerPose ListenerPose::Make(Vector3 position, Vector3 forward, Vector3 up) {
    ListenerPose pose;
    bool placed =
        std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
    pose.position = placed ? position : Vector3::Zero();
    pose.forward = Usable(forward) ? forward / forward.magnitude() : Vector3::Forward();
    Vector3 side = Usable(up) ? Vector3::Cross(up, pose.forward) : Vector3::Zero();
    if (!Usable(side)) {
        // Up is missing or along forward: take world up, or world forward when looking straight
        // up or down.
        Vector3 hint = std::fabs(pose.forward.y) < 0.999f ? Vector3::Up() : Vector3::Forward();
        side = Vector3::Cross(hint, pose.forward);
    }
    side = side / side.magnitude();
    // Rebuilt from the other two axes, so a tilted up is squared to forward.
    pose.up = Vector3::Cross(pose.forward, side);
    return pose;
}

Vector3 ListenerPose::Local(Vector3 point) const {
    // With the listener at (1, 0, 0), forward (0, 0, 1) and up (0, 1, 0), the point (3, 0, 5)
    // becomes (2, 0, 5).
    Vector3 offset = point - position;
    Vector3 right = Vector3::Cross(up, forward);
    return {Vector3::Dot(offset, right), Vector3::Dot(offset, up), Vector3::Dot(offset, forward)};
}

}  // namespace Orrin
