/*
 * Checks and stores a mesh, and turns it into a Bullet shape: a hull, a triangle surface or an
 * empty shape. Changes to the mesh or the convex flag call ShapeChanged, and BuildShape works from
 * the stored members and the scale it is given.
 */
#include "host/physics/MeshCollider.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/physics/CollisionScene.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <fmt/format.h>

#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(MeshCollider, "Orrin.MeshCollider")

namespace {
/// Thin enough not to move a hull's faces visibly, thick enough for stable contact tests.
constexpr btScalar HullMargin = 0.001;
}  // namespace

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Add("convex", &MeshCollider::m_convex);
}

void MeshCollider::setConvex(bool convex) {
    if (m_convex != convex) {
        m_convex = convex;
        ShapeChanged();
    }
}

void MeshCollider::SetMesh(std::span<const Vector3> vertices, std::span<const int> triangles) {
    if (triangles.size() % 3 != 0) {
        ThrowArgument("triangles", fmt::format("holds {} indices, not three for each triangle",
                                               triangles.size()));
    }
    // All checks come before the first assignment, so a throw leaves the old mesh whole.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            ThrowArgumentRange("vertices", fmt::format("vertex {} is not finite", i));
        }
    }
    for (int index : triangles) {
        // With no vertices every index fails here, so BuildShape can look up points without
        // checks.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            ThrowArgumentRange("triangles", fmt::format("index {} is outside the {} vertices",
                                                        index, vertices.size()));
        }
    }
    m_vertices.assign(vertices.begin(), vertices.end());
    m_triangles.assign(triangles.begin(), triangles.end());
    ShapeChanged();
}

ColliderShape MeshCollider::BuildShape(Vector3 scale) const {
    // The scale is baked into the points: meshes are rebuilt only when it changes.
    auto point = [&](int index) { return ToBullet(Vector3::Scale(m_vertices[index], scale)); };
    if (m_convex && !m_vertices.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (std::size_t i = 0; i < m_vertices.size(); ++i) {
            // False puts off the bounding box update for each point; recalcLocalAabb does it once
            // after the loop.
            hull->addPoint(point(static_cast<int>(i)), false);
        }
        hull->recalcLocalAabb();
        hull->setMargin(HullMargin);
        return {.shape = std::move(hull)};
    }
    // A convex collider without vertices or a concave one without triangles gets a shape that
    // meets nothing, rather than a null one.
    if (m_convex || m_triangles.empty()) {
        return {.shape = std::make_unique<btEmptyShape>()};
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        mesh->addTriangle(point(m_triangles[i]), point(m_triangles[i + 1]),
                          point(m_triangles[i + 2]));
    }
    // The shape builds its tree here from the finished triangles and keeps a bare pointer to them,
    // so both are handed over together and the mesh must outlive the shape.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    return {.triangles = std::move(mesh), .shape = std::move(shape)};
}

}  // namespace Orrin
