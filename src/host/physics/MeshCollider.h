#pragma once
// A mesh collider: triangles in the object's own space, scaled with it.
//
// A convex one is the hull of the vertices: it meets whatever lies inside it, so it serves as
// a trigger volume. A concave one is its surface only: rays hit its triangles from either
// side, and a trigger contact needs something to cross a triangle.
#include "host/physics/Collider.h"

#include <span>
#include <vector>

namespace Orrin {

class MeshCollider : public Collider {
    ORRIN_OBJECT(MeshCollider, Collider)
public:
    MeshCollider() = default;
    static void Describe(Fields<MeshCollider>& fields);

    bool convex() const { return m_convex; }
    void setConvex(bool convex);

    /// Copies the mesh: vertices, and three vertex indices a triangle. Throws `Argument` when
    /// the index count is not a multiple of three, `ArgumentRange` for an index outside the
    /// vertices or a vertex that is not finite; the old mesh then stays.
    void SetMesh(std::span<const Vector3> vertices, std::span<const int> triangles);
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<int>& triangles() const { return m_triangles; }

protected:
    ColliderShape BuildShape(Vector3 scale) const override;

private:
    bool m_convex = false;
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
};

}  // namespace Orrin
