/*
 * Builds the basic shapes as meshes. Each shape function fills a `Builder` with vertices, normals,
 * uv and triangle indices, and `Build` hands them to a new mesh. Triangles are wound clockwise as
 * seen from outside. Vertices are repeated wherever a normal or uv has to differ at the same
 * position.
 */
#include "host/render/Primitives.h"

#include <cmath>
#include <numbers>

namespace Orrin {

namespace {

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices;

    // Keeps the three lists equally long, as the mesh's attribute setters demand, and returns the
    // new vertex's index for use in `indices`.
    std::uint32_t Add(Vector3 v, Vector3 n, Vector2 t) {
        vertices.push_back(v);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    // A face from its corners in clockwise order as seen from the front.
    void Face(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
        std::uint32_t i = Add(a, n, {0, 0});
        Add(b, n, {0, 1});
        Add(c, n, {1, 1});
        Add(d, n, {1, 0});
        // Splits the face along the diagonal from the first corner to the third. The four vertices
        // belong to this face alone, so a cube has 24 and its edges stay sharp.
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }

    Shared<Mesh> Build(const char* name) {
        auto mesh = Mesh::Create();
        mesh->setName(std::string(name));
        // The format has to be widened first, because `setVertices` throws on more than 65536
        // vertices in a 16-bit mesh. The vertices then go before normals, uv and indices, which
        // are checked against them.
        if (vertices.size() > 65536) {
            mesh->setIndexFormat(IndexFormat::UInt32);
        }
        mesh->setVertices(vertices);
        mesh->setNormals(normals);
        mesh->setUv(uv);
        mesh->setTriangles(std::span<const std::uint32_t>(indices));
        return mesh;
    }
};

Shared<Mesh> Quad() {
    Builder b;
    b.Face({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return b.Build("Quad");
}

Shared<Mesh> Plane() {
    Builder b;
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x) {
            float u = static_cast<float>(x) / kCells;
            float v = static_cast<float>(z) / kCells;
            // Eleven points a side span 5 down to -5. Both x and z fall as u and v rise, which
            // makes the winding below face up.
            b.Add({5 - 10 * u, 0, 5 - 10 * v}, {0, 1, 0}, {u, v});
        }
    }
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            // Rows hold 11 points, so the first cell has i = 0 and next = 11 and yields the
            // triangles 0, 11, 12 and 0, 12, 1.
            std::uint32_t i = static_cast<std::uint32_t>(z * (kCells + 1) + x);
            std::uint32_t next = i + kCells + 1;
            b.indices.insert(b.indices.end(), {i, next, next + 1, i, next + 1, i + 1});
        }
    }
    return b.Build("Plane");
}

Shared<Mesh> Cube() {
    Builder b;
    const float h = 0.5f;
    b.Face({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});  // front (-Z)
    b.Face({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});       // back
    b.Face({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});  // left
    b.Face({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});       // right
    b.Face({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});       // top
    b.Face({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});  // bottom
    return b.Build("Cube");
}

Shared<Mesh> Sphere() {
    Builder b;
    constexpr int kRings = 16;
    constexpr int kSegments = 24;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= kRings; ++r) {
        float v = static_cast<float>(r) / kRings;
        float polar = pi * v;
        // The last point repeats the first position with u = 1. Sharing the first point would make
        // the texture run backwards from 23/24 to 0 across the last segment.
        for (int s = 0; s <= kSegments; ++s) {
            float u = static_cast<float>(s) / kSegments;
            float azimuth = 2 * pi * u;
            // Rings climb from the bottom pole, where -cos(0) = -1, to the top. On a unit sphere
            // the position is also the normal, so halving it gives radius 0.5.
            Vector3 n{std::sin(polar) * std::sin(azimuth), -std::cos(polar),
                      std::sin(polar) * std::cos(azimuth)};
            b.Add(n * 0.5f, n, {u, v});
        }
    }
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            std::uint32_t i = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
            std::uint32_t up = i + kSegments + 1;
            // At the poles a whole ring falls on one point, so one of each cell's two triangles
            // there has practically no area.
            b.indices.insert(b.indices.end(), {i, up + 1, up, i, i + 1, up + 1});
        }
    }
    return b.Build("Sphere");
}

Shared<Mesh> Cylinder() {
    Builder b;
    constexpr int kSegments = 24;
    const float pi = std::numbers::pi_v<float>;
    for (int s = 0; s <= kSegments; ++s) {
        float u = static_cast<float>(s) / kSegments;
        float a = 2 * pi * u;
        Vector3 n{std::sin(a), 0, std::cos(a)};
        // Bottom and top points alternate, so side vertex s sits at 2s below and 2s + 1 above; the
        // index step of 2 relies on this.
        b.Add({n.x * 0.5f, -1, n.z * 0.5f}, n, {u, 0});
        b.Add({n.x * 0.5f, 1, n.z * 0.5f}, n, {u, 1});
    }
    for (int s = 0; s < kSegments; ++s) {
        std::uint32_t i = static_cast<std::uint32_t>(s * 2);
        b.indices.insert(b.indices.end(), {i, i + 3, i + 1, i, i + 2, i + 3});
    }
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap ? 1.0f : -1.0f;
        Vector3 n{0, y, 0};
        // Caps get their own vertices because their normals point along y while the side's point
        // outwards. The side uses 2 * 25 = 50 vertices, so the first centre is index 50.
        std::uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2 * pi * static_cast<float>(s) / kSegments;
            b.Add({std::sin(a) * 0.5f, y, std::cos(a) * 0.5f}, n,
                  {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        }
        for (int s = 0; s < kSegments; ++s) {
            std::uint32_t i = centre + 1 + static_cast<std::uint32_t>(s);
            // The caps face opposite ways, so the bottom one swaps its last two corners to stay
            // clockwise from outside.
            if (cap) {
                b.indices.insert(b.indices.end(), {centre, i, i + 1});
            } else {
                b.indices.insert(b.indices.end(), {centre, i + 1, i});
            }
        }
    }
    return b.Build("Cylinder");
}

}  // namespace

Shared<Mesh> Primitives::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Quad:
            return Quad();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Cylinder:
            return Cylinder();
    }
    // A value outside the enum falls back to a quad.
    return Quad();
}

}  // namespace Orrin
