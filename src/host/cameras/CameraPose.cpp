/*
 * Mixes two poses field by field: lenses of 60 and 40 at weight 0.25 give 55.
 */
#include "host/cameras/CameraPose.h"

#include "base/math/Mathf.h"

namespace Orrin {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    CameraPose out;
    out.position = Vector3::LerpUnclamped(a.position, b.position, t);
    out.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    out.fieldOfView = Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t);
    return out;
}

}  // namespace Orrin
