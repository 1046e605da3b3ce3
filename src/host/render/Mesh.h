#pragma once
// Vertices with their attributes and one or more sub-meshes of indices.
//
// Attribute arrays are empty or as long as the vertices; indices must name existing vertices,
// and 16-bit meshes cannot name a vertex past 65535. Breaking either throws `Argument` and
// changes nothing, so a mesh never draws from memory it does not have. Setting vertices keeps
// the bounds up to date.
#include "base/math/Bounds.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "host/render/GpuContext.h"
#include "host/render/RenderAsset.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Orrin {

enum class MeshTopology { Triangles, Lines, Points };
enum class IndexFormat { UInt16, UInt32 };

/// Four bone influences of a vertex, for skinned drawing.
struct BoneWeight {
    int boneIndex[4] = {0, 0, 0, 0};
    float weight[4] = {0, 0, 0, 0};
};

class Mesh;

/// One piece of a combined mesh: a sub-mesh of a mesh, placed by a matrix.
struct CombineInstance {
    Shared<Mesh> mesh;
    int subMeshIndex = 0;
    glm::mat4 transform{1.0f};
};

class Mesh final : public RenderAsset {
    ORRIN_OBJECT(Mesh, RenderAsset)

public:
    static Shared<Mesh> Create();
    /// A copy with the same vertices, attributes, sub-meshes and bounds, named "<name> Instance".
    static Shared<Mesh> Copy(const Mesh& source);
    ~Mesh() override;

    /// Empties every array and sub-mesh.
    void Clear();

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void setVertices(std::span<const Vector3> vertices);
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& normals() const { return m_normals; }
    void setNormals(std::span<const Vector3> normals);
    const std::vector<Vector4>& tangents() const { return m_tangents; }
    void setTangents(std::span<const Vector4> tangents);
    const std::vector<Color>& colors() const { return m_colors; }
    void setColors(std::span<const Color> colors);
    const std::vector<Vector2>& uv() const { return m_uv; }
    void setUv(std::span<const Vector2> uv);
    const std::vector<Vector2>& uv2() const { return m_uv2; }
    void setUv2(std::span<const Vector2> uv);
    const std::vector<BoneWeight>& boneWeights() const { return m_boneWeights; }
    void setBoneWeights(std::span<const BoneWeight> weights);

    /// For each bone, the inverse of its world matrix when the mesh was bound to it.
    const std::vector<glm::mat4>& bindposes() const { return m_bindposes; }
    void setBindposes(std::span<const glm::mat4> poses) {
        m_bindposes.assign(poses.begin(), poses.end());
    }

    /// Replaces this mesh by the pieces: their vertices and attributes one after another, their
    /// bone weights and bind poses kept, each piece a sub-mesh or all merged into one. With
    /// `useMatrices`, positions and normals go through each piece's matrix. A piece without a
    /// mesh or with a sub-mesh it does not have throws `Argument` and changes nothing. An
    /// attribute that some pieces lack is filled with defaults for them.
    void CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    IndexFormat indexFormat() const { return m_indexFormat; }
    void setIndexFormat(IndexFormat format);

    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    /// Adds or drops sub-meshes at the end; new ones are empty.
    void setSubMeshCount(int count);
    /// All sub-meshes' triangles in one list; setting it makes a single sub-mesh.
    std::vector<std::uint32_t> triangles() const;
    void setTriangles(std::span<const std::uint32_t> indices);
    void setTriangles(std::span<const int> indices);
    const std::vector<std::uint32_t>& GetIndices(int subMesh) const;
    void SetIndices(std::span<const std::uint32_t> indices, MeshTopology topology, int subMesh);
    MeshTopology GetTopology(int subMesh) const;

    const Bounds& bounds() const { return m_bounds; }
    void setBounds(const Bounds& bounds) { m_bounds = bounds; }
    void RecalculateBounds();
    /// Smooth normals: each vertex takes the area-weighted average of its triangles' normals.
    void RecalculateNormals();

    /// Binds the vertex array, uploading first when anything changed. Requires the context.
    void Bind();
    /// Draws a sub-mesh of the bound mesh.
    void DrawSubMesh(int subMesh);
    /// Changes whenever the GPU copy is made again or freed, and whenever anything changes;
    /// unique across meshes. Lets the draw path keep a mesh bound.
    std::uint64_t gpuVersion() const { return m_dirty ? 0 : m_gpuVersion; }
    /// Changes with every change of vertices, attributes or indices; unique across meshes.
    std::uint64_t contentVersion() const { return m_contentVersion; }

protected:
    /// A copy for `Object::Instantiate`, held by nobody yet: wrap it in `Shared`.
    Object* Clone() const override;

private:
    Mesh() = default;
    void ReleaseGpu() override;
    template <class T>
    void SetAttribute(std::vector<T>& target, std::span<const T> values, const char* name);
    void CheckIndices(std::span<const std::uint32_t> indices, MeshTopology topology) const;
    std::uint32_t MaxIndex() const;
    void Upload();
    void Changed();
    void CopyFrom(const Mesh& source);

    struct SubMesh {
        std::vector<std::uint32_t> indices;
        MeshTopology topology = MeshTopology::Triangles;
        std::size_t offset = 0;  // in indices, within the uploaded buffer
    };

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<glm::mat4> m_bindposes;
    std::vector<SubMesh> m_subMeshes{SubMesh{}};
    IndexFormat m_indexFormat = IndexFormat::UInt16;
    Bounds m_bounds;
    bool m_dirty = true;
    std::uint64_t m_gpuVersion = 0;
    std::uint64_t m_contentVersion = 0;
    GpuName m_vao;
    GpuName m_vertexBuffer;
    GpuName m_indexBuffer;
};

}  // namespace Orrin
