#pragma once
// The built-in meshes: unit sized, centred on the origin, normals and one UV set, clockwise
// front faces. Each call makes a new mesh.
#include "host/render/Mesh.h"

namespace Orrin {

enum class PrimitiveType { Quad, Plane, Cube, Sphere, Cylinder };

class Primitives {
public:
    /// Quad: 1 x 1 in the XY plane facing -Z. Plane: 10 x 10 in XZ facing +Y, 10 x 10 cells.
    /// Cube: 1 x 1 x 1. Sphere: diameter 1. Cylinder: diameter 1, height 2.
    static Shared<Mesh> Create(PrimitiveType type);
};

}  // namespace Orrin
