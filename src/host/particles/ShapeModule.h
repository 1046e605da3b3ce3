#pragma once
// Where particles are born and which way they set off, in the system's space: the shape is
// placed by `position`, `rotation` (degrees) and `scale`. With the module off, particles start
// at the centre heading along +Z.
//
// - Cone: on a disc of `radius` in the XY plane, heading up to `angle` degrees away from +Z,
//   the more the farther out.
// - Sphere, Hemisphere (+Z half): inside the ball, heading outwards.
// - Box: inside the unit box, heading along +Z.
// - Circle: on a disc in the XY plane, heading outwards within the plane.
// - Edge: on a line of `radius` each side of the centre along X, heading along +Y.
// `radiusThickness` is the part of the radius that emits, from the rim inwards (0 emits from
// the rim only); `arc` limits cones and circles to that many degrees from +X.
#include "base/math/Vector.h"

namespace Orrin {

class Random;

enum class ParticleSystemShapeType {
    Sphere = 0,
    Hemisphere = 1,
    Cone = 2,
    Box = 3,
    Circle = 4,
    Edge = 5
};

struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;
    float angle = 25.0f;
    float arc = 360.0f;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
    /// 0 keeps the shape's heading, 1 heads anywhere.
    float randomDirectionAmount = 0.0f;

    /// A birth place and a unit heading.
    void Sample(Random& random, Vector3& place, Vector3& heading) const;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("enabled", &ShapeModule::enabled)
            .Add("shapeType", &ShapeModule::shapeType)
            .Add("radius", &ShapeModule::radius)
            .Add("radiusThickness", &ShapeModule::radiusThickness)
            .Add("angle", &ShapeModule::angle)
            .Add("arc", &ShapeModule::arc)
            .Add("position", &ShapeModule::position)
            .Add("rotation", &ShapeModule::rotation)
            .Add("scale", &ShapeModule::scale)
            .Add("randomDirectionAmount", &ShapeModule::randomDirectionAmount);
    }
};

}  // namespace Orrin
