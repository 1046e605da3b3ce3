/*
 * Replaces the base transposer's fixed offset with a point on a circle around the target; the
 * easing towards that point stays in the base.
 */
#include "host/cameras/OrbitalTransposer.h"

#include "base/Error.h"
#include "base/math/Quaternion.h"
#include "host/object/Fields.h"

#include <cmath>

namespace Orrin {

namespace {
// Throws before the setter assigns, so a refused value leaves the old one in place.
float Finite(float value, std::string_view name) {
    if (!std::isfinite(value)) {
        ThrowArgumentRange(name, "must be a finite number");
    }
    return value;
}
}  // namespace

ORRIN_DEFINE_TYPE(OrbitalTransposer, "Orrin.OrbitalTransposer")

void OrbitalTransposer::Describe(Fields<OrbitalTransposer>& fields) {
    fields.Add("radius", &OrbitalTransposer::m_radius);
    fields.Add("heightOffset", &OrbitalTransposer::m_heightOffset);
    fields.Add("heading", &OrbitalTransposer::m_heading);
}

void OrbitalTransposer::setRadius(float radius) {
    m_radius = Finite(radius, "radius");
}
void OrbitalTransposer::setHeightOffset(float height) {
    m_heightOffset = Finite(height, "heightOffset");
}
void OrbitalTransposer::setHeading(float degrees) {
    m_heading = Finite(degrees, "heading");
}

// With radius 3 and height 2.5, heading 0 gives (0, 2.5, -3), behind the target, and heading 180
// gives (0, 2.5, 3).
Vector3 OrbitalTransposer::GoalOffset() const {
    return Quaternion::AngleAxis(m_heading, Vector3::Up()) * Vector3{0, 0, -m_radius} +
           Vector3{0, m_heightOffset, 0};
}

}  // namespace Orrin
