#pragma once
// Where a listener stands and faces, and how it hears a point in the world.
#include "base/math/Vector3.h"

namespace Orrin {

struct ListenerPose {
    Vector3 position = Vector3::Zero();
    Vector3 forward = Vector3::Forward();
    Vector3 up = Vector3::Up();

    /// A pose whose directions are unit length and at right angles. A forward that is zero or
    /// not finite becomes +Z; an up that is zero or parallel to forward is replaced by one that
    /// is not, so a listener without direction still hears.
    static ListenerPose Make(Vector3 position, Vector3 forward, Vector3 up);

    /// `point` as the listener hears it: x to its right, y up, z ahead.
    Vector3 Local(Vector3 point) const;
};

}  // namespace Orrin
