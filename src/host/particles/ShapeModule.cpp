/*
 * Draws one random spawn point and heading per call, with every random number taken from the
 * caller's generator. The chosen shape is first sampled in its own unscaled axes, then scale,
 * rotation and position carry it into the system's space, and last the heading may be blended with
 * a random one. Nothing is kept between calls.
 */
#include "host/particles/ShapeModule.h"

#include "base/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orrin {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

/// A fraction of the radius, uniform over an area (power 2) or a volume (power 3) between the
/// inner edge of the emitting band and the rim.
float Radial(Random& random, float thickness, int power) {
    // Drawing evenly between the inner edge raised to the power and 1, then taking the root, keeps
    // points from crowding the centre. With thickness 0.5, power 2 and a draw of 0.5, inner is
    // 0.25, pick is 0.625 and the result about 0.79. Thickness 0 makes inner 1, so the result is
    // the rim itself.
    float inner = std::pow(1.0f - std::clamp(thickness, 0.0f, 1.0f), static_cast<float>(power));
    float pick = inner + (1.0f - inner) * random.value();
    return power == 2 ? std::sqrt(pick) : std::cbrt(pick);
}

}  // namespace

void ShapeModule::Sample(Random& random, Vector3& place, Vector3& heading) const {
    if (!enabled) {
        place = Vector3::Zero();
        heading = Vector3::Forward();
        return;
    }
    // Drawn for every shape, even those that ignore it, so moving this into the cases would shift
    // the random sequence of the others.
    float around = random.value() * std::clamp(arc, 0.0f, 360.0f) * kRadians;
    float cosine = std::cos(around);
    float sine = std::sin(around);
    switch (shapeType) {
        case ParticleSystemShapeType::Cone: {
            float out = Radial(random, radiusThickness, 2);
            // The tilt grows with the distance from the centre: halfway out with an angle of 25 it
            // is 12.5 degrees.
            float tilt = out * std::clamp(angle, 0.0f, 90.0f) * kRadians;
            place = {out * radius * cosine, out * radius * sine, 0};
            heading = {std::sin(tilt) * cosine, std::sin(tilt) * sine, std::cos(tilt)};
            break;
        }
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            heading = random.onUnitSphere();
            if (shapeType == ParticleSystemShapeType::Hemisphere) {
                // Mirroring the lower half up keeps the directions evenly spread without drawing
                // again.
                heading.z = std::abs(heading.z);
            }
            place = heading * (Radial(random, radiusThickness, 3) * radius);
            break;
        }
        case ParticleSystemShapeType::Box:
            // Radius and thickness play no part here; the box gets its dimensions from the scale
            // below.
            place = {random.value() - 0.5f, random.value() - 0.5f, random.value() - 0.5f};
            heading = Vector3::Forward();
            break;
        case ParticleSystemShapeType::Circle: {
            float out = Radial(random, radiusThickness, 2);
            place = {out * radius * cosine, out * radius * sine, 0};
            heading = {cosine, sine, 0};
            break;
        }
        case ParticleSystemShapeType::Edge:
            place = {(random.value() * 2.0f - 1.0f) * radius, 0, 0};
            heading = Vector3::Up();
            break;
    }
    Quaternion turn = Quaternion::Euler(rotation);
    // Scale comes before the turn so that it acts along the shape's own axes. The heading is only
    // turned, which keeps its length at one under uneven scales.
    place = turn * Vector3::Scale(place, scale) + position;
    heading = turn * heading;
    if (randomDirectionAmount > 0) {
        float amount = std::min(randomDirectionAmount, 1.0f);
        Vector3 mixed = Vector3::LerpUnclamped(heading, random.onUnitSphere(), amount);
        // Two nearly opposite directions can cancel out around an amount of 0.5; the unmixed
        // heading then stands in, as a vector that short has no usable direction.
        heading = mixed.sqrMagnitude() > 1e-12f ? mixed.normalized() : heading;
    }
}

}  // namespace Orrin
