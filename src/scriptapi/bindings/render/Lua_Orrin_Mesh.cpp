/*
 * Registers the host mesh with Lua as an `Orrin::Object` subclass, with vertex data exchanged as
 * whole lists. Index lists arrive as 64-bit integers and pass through `Indices`, which narrows
 * them to 32 bits before the mesh sees them. Bind poses are converted matrix by matrix between the
 * script and glm types, and the remaining members mostly bind straight to `Mesh`.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Mesh.h"

#include "base/Error.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/render/RenderTypes.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace Dorva {

namespace {

using Orrin::Mesh;

/// Script indices as the mesh keeps them; a negative or oversized one throws `Argument`.
std::vector<std::uint32_t> Indices(const std::vector<std::int64_t>& given) {
    // Sized up front, so the result has one slot for each given index and an empty list stays
    // empty.
    std::vector<std::uint32_t> indices(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        // The test must come before the cast, which would wrap silently: -1 would turn into
        // 4294967295 and 4294967296 into 0. The largest value let through is 4294967295.
        if (given[i] < 0 || given[i] > std::numeric_limits<std::uint32_t>::max()) {
            // The reported position counts from 0. Throwing here means the setters below fail
            // before they change the mesh.
            Orrin::ThrowArgument(
                "indices", fmt::format("index {} at position {} names no vertex", given[i], i));
        }
        indices[i] = static_cast<std::uint32_t>(given[i]);
    }
    return indices;
}

}  // namespace

void Lua_Orrin_Mesh::reg(lua_State* state) {
    using Orrin::Color;
    using Orrin::MeshTopology;
    using Orrin::Vector2;
    using Orrin::Vector3;
    using Orrin::Vector4;
    using Given = const std::vector<std::int64_t>&;
    // `GetTriangles` returns the same list as `GetIndices` for the submesh. List properties are
    // replaced as a whole by assignment, and `vertexCount` has no setter.
    Lua::Class<Mesh, Orrin::Object>(state, "Orrin.Mesh")
        .Constructor(+[] { return Mesh::Create(); })
        .Method("Clear", &Mesh::Clear)
        .Property(
            "vertices", &Mesh::vertices,
            +[](Mesh& m, const std::vector<Vector3>& v) { m.setVertices(v); })
        .Property("vertexCount", &Mesh::vertexCount)
        .Property(
            "normals", &Mesh::normals,
            +[](Mesh& m, const std::vector<Vector3>& v) { m.setNormals(v); })
        .Property(
            "tangents", &Mesh::tangents,
            +[](Mesh& m, const std::vector<Vector4>& v) { m.setTangents(v); })
        .Property(
            "colors", &Mesh::colors, +[](Mesh& m, const std::vector<Color>& v) { m.setColors(v); })
        .Property(
            "uv", &Mesh::uv, +[](Mesh& m, const std::vector<Vector2>& v) { m.setUv(v); })
        .Property(
            "uv2", &Mesh::uv2, +[](Mesh& m, const std::vector<Vector2>& v) { m.setUv2(v); })
        .Property(
            "boneWeights", &Mesh::boneWeights,
            +[](Mesh& m, const std::vector<Orrin::BoneWeight>& v) { m.setBoneWeights(v); })
        .Property(
            "bindposes",
            +[](Mesh& m) {
                // Builds a new list on each read, so editing it leaves the mesh unchanged until it
                // is assigned back.
                std::vector<Orrin::Matrix4x4> poses;
                for (const glm::mat4& pose : m.bindposes()) {
                    poses.push_back(FromGlm(pose));
                }
                return poses;
            },
            +[](Mesh& m, const std::vector<Orrin::Matrix4x4>& given) {
                // Order is kept, so pose i in the script's list stays pose i in the mesh.
                std::vector<glm::mat4> poses;
                for (const Orrin::Matrix4x4& pose : given) {
                    poses.push_back(ToGlm(pose));
                }
                m.setBindposes(poses);
            })
        .Property("bounds", &Mesh::bounds, &Mesh::setBounds)
        .Property("indexFormat", &Mesh::indexFormat, &Mesh::setIndexFormat)
        .Property("subMeshCount", &Mesh::subMeshCount, &Mesh::setSubMeshCount)
        .Property(
            "triangles", &Mesh::triangles,
            +[](Mesh& m, Given indices) {
                // The named vector owns the memory that the span passed below only views, so it
                // has to live through the call.
                std::vector<std::uint32_t> checked = Indices(indices);
                m.setTriangles(std::span<const std::uint32_t>(checked));
            })
        .Method("GetIndices", &Mesh::GetIndices)
        .Method(
            "GetTriangles", +[](Mesh& m, int subMesh) { return m.GetIndices(subMesh); })
        .Method(
            "SetTriangles",
            +[](Mesh& m, Given indices, int subMesh) {
                // Fixes the topology to triangles, unlike `SetIndices`, where the script chooses
                // it.
                m.SetIndices(Indices(indices), MeshTopology::Triangles, subMesh);
            })
        .Method(
            "SetIndices", +[](Mesh& m, Given indices, MeshTopology topology,
                              int subMesh) { m.SetIndices(Indices(indices), topology, subMesh); })
        .Method("GetTopology", &Mesh::GetTopology)
        .Method("RecalculateBounds", &Mesh::RecalculateBounds)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals);
}

}  // namespace Dorva
