#pragma once
// Physics queries and steps of the running host.
//
// Queries see every collider that is switched on, triggers included, at its current
// placement: transforms moved since the last step are synced first. A layer mask selects
// colliders by the layer of their scene object, bit n for layer n. Positions are kept in
// double precision inside the collision world, so casts far from the origin stay exact.
#include "base/math/Ray.h"
#include "host/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace Orrin {

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Runs a physics step in every fixed step of the frame: bodies move, then trigger
    /// contacts are reported. Call once; later calls do nothing.
    static void Install();

    /// One physics step of `seconds`, as an installed host runs it.
    static void Simulate(float seconds);
    /// Brings moved transforms into the collision world now; queries do this themselves.
    static void SyncTransforms();

    static Vector3 gravity();
    /// Throws `ArgumentRange` for a value that is not finite.
    static void setGravity(Vector3 gravity);

    /// The nearest collider the ray meets within `maxDistance`. A zero or non-finite
    /// direction, a non-finite origin or a negative distance meet nothing; a ray that starts
    /// inside a solid shape does not meet that shape.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers);

    /// Every collider the ray meets within `maxDistance`, once each at its nearest point,
    /// nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = Infinity,
                                              int layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = AllLayers);
};

}  // namespace Orrin
