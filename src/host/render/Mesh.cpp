/*
 * Keeps a mesh's vertices, attributes and sub-mesh indices in CPU arrays and mirrors them into one
 * vertex buffer and one index buffer on the GPU. The vertex, attribute and index setters check
 * their input and then call `Changed`, which only marks the mesh dirty; `Upload` rewrites the
 * buffers when `Bind` next runs. Attributes and indices are checked against the current vertices,
 * so the vertices go in first. `Bind` must come before `DrawSubMesh`, which relies on the bound
 * vertex array and on the sub-mesh offsets that `Upload` works out.
 */
#include "host/render/Mesh.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/render/GpuNameCount.h"
#include "host/render/RenderCounters.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orrin {

ORRIN_DEFINE_TYPE(Mesh, "Orrin.Mesh")

namespace {

// The highest vertex a 16-bit index can name, so `kMax16 + 1` = 65536 vertices still fit.
constexpr std::uint32_t kMax16 = 65535;
// One counter feeds both the content and the GPU versions of all meshes, so no number is given out
// twice. It starts at 1 because `gpuVersion` returns 0 for a dirty mesh.
std::uint64_t s_nextGpuVersion = 1;

std::size_t IndicesPerPrimitive(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Triangles:
            return 3;
        case MeshTopology::Lines:
            return 2;
        case MeshTopology::Points:
            return 1;
    }
    // Reached only by a value outside the enum; 1 keeps the modulo in `CheckIndices` from dividing
    // by zero.
    return 1;
}

GLenum ModeOf(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Triangles:
            return GL_TRIANGLES;
        case MeshTopology::Lines:
            return GL_LINES;
        case MeshTopology::Points:
            return GL_POINTS;
    }
    return GL_TRIANGLES;
}

}  // namespace

// Records a change without touching the GPU, so several setters in a row cost a single upload at
// the next `Bind`. Code that alters uploaded data has to call this, or the old buffers go on being
// drawn.
void Mesh::Changed() {
    m_dirty = true;
    m_contentVersion = s_nextGpuVersion++;
}

Shared<Mesh> Mesh::Create() {
    return Shared<Mesh>(new Mesh());
}

Object* Mesh::Clone() const {
    auto* copy = new Mesh();
    copy->CopyFrom(*this);
    copy->setName(name() + " (Clone)");
    return copy;
}

Shared<Mesh> Mesh::Copy(const Mesh& source) {
    Shared<Mesh> copy(new Mesh());
    copy->CopyFrom(source);
    copy->setName(source.name() + " Instance");
    return copy;
}

// Takes over the data but not the name or the GPU names. The copy is left dirty and makes its own
// buffers at its first `Bind`, so neither mesh frees what the other draws from.
void Mesh::CopyFrom(const Mesh& source) {
    m_vertices = source.m_vertices;
    m_normals = source.m_normals;
    m_tangents = source.m_tangents;
    m_colors = source.m_colors;
    m_uv = source.m_uv;
    m_uv2 = source.m_uv2;
    m_boneWeights = source.m_boneWeights;
    m_bindposes = source.m_bindposes;
    m_subMeshes = source.m_subMeshes;
    m_indexFormat = source.m_indexFormat;
    m_bounds = source.m_bounds;
    Changed();
}

Mesh::~Mesh() {
    Mesh::ReleaseGpu();
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_colors.clear();
    m_uv.clear();
    m_uv2.clear();
    m_boneWeights.clear();
    // One empty sub-mesh stays, as in a new mesh, so sub-mesh 0 can be filled without calling
    // `setSubMeshCount` first.
    m_subMeshes.assign(1, SubMesh{});
    m_bounds = {};
    Changed();
}

// Returns one more than the highest index in use, which is the number of vertices the indices
// need. Indices {0, 1, 2, 0, 2, 3} give 4. The flag separates a mesh without indices, which needs
// 0, from one whose only index is 0, which needs 1.
std::uint32_t Mesh::MaxIndex() const {
    std::uint32_t highest = 0;
    bool any = false;
    for (const auto& sub : m_subMeshes) {
        for (std::uint32_t i : sub.indices) {
            highest = std::max(highest, i);
            any = true;
        }
    }
    return any ? highest + 1 : 0;
}

void Mesh::setVertices(std::span<const Vector3> vertices) {
    // Existing indices must still find their vertices: if the highest index is 3, three vertices
    // throw and four pass. Both checks run before the assignment, so a throw leaves the mesh as it
    // was.
    std::uint32_t needed = MaxIndex();
    if (vertices.size() < needed) {
        ThrowArgument("vertices", fmt::format("{} vertices given, but the mesh's indices name "
                                              "vertex {}; set the indices first or clear the mesh",
                                              vertices.size(), needed - 1));
    }
    if (m_indexFormat == IndexFormat::UInt16 && vertices.size() > kMax16 + 1) {
        ThrowArgument("vertices", fmt::format("{} vertices need 32-bit indices", vertices.size()));
    }
    m_vertices.assign(vertices.begin(), vertices.end());
    // Attributes of another length no longer describe these vertices.
    auto fit = [&](auto& list) {
        // A list of matching length is kept, so moving the vertices without changing their number
        // preserves uv, colors and weights. Normals are kept too and are not recomputed here.
        if (!list.empty() && list.size() != m_vertices.size()) {
            list.clear();
        }
    };
    fit(m_normals);
    fit(m_tangents);
    fit(m_colors);
    fit(m_uv);
    fit(m_uv2);
    fit(m_boneWeights);
    RecalculateBounds();
    Changed();
}

// Common body of the attribute setters. An empty span is accepted for any vertex count and removes
// the attribute; otherwise there must be one value per vertex, which lets other methods index a
// non-empty list by vertex.
template <class T>
void Mesh::SetAttribute(std::vector<T>& target, std::span<const T> values, const char* name) {
    if (!values.empty() && values.size() != m_vertices.size()) {
        ThrowArgument(
            name, fmt::format("{} values given for {} vertices", values.size(), m_vertices.size()));
    }
    target.assign(values.begin(), values.end());
    Changed();
}

void Mesh::setNormals(std::span<const Vector3> v) {
    SetAttribute(m_normals, v, "normals");
}
void Mesh::setTangents(std::span<const Vector4> v) {
    SetAttribute(m_tangents, v, "tangents");
}
void Mesh::setColors(std::span<const Color> v) {
    SetAttribute(m_colors, v, "colors");
}
void Mesh::setUv(std::span<const Vector2> v) {
    SetAttribute(m_uv, v, "uv");
}
void Mesh::setUv2(std::span<const Vector2> v) {
    SetAttribute(m_uv2, v, "uv2");
}
void Mesh::setBoneWeights(std::span<const BoneWeight> v) {
    SetAttribute(m_boneWeights, v, "boneWeights");
}

void Mesh::CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes,
                         bool useMatrices) {
    std::size_t vertexTotal = 0;
    bool anyNormals = false, anyTangents = false, anyColors = false, anyUv = false, anyUv2 = false,
         anyWeights = false;
    // First pass: checks every piece and learns which attributes the result needs. Nothing is
    // written yet, so a bad piece throws with this mesh untouched.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Mesh* m = pieces[i].mesh.TryGet();
        if (m == nullptr) {
            ThrowArgument("pieces", fmt::format("piece {} has no mesh", i));
        }
        if (pieces[i].subMeshIndex < 0 || pieces[i].subMeshIndex >= m->subMeshCount()) {
            ThrowArgument("pieces", fmt::format("piece {} asks for sub-mesh {} of {}", i,
                                                pieces[i].subMeshIndex, m->subMeshCount()));
        }
        vertexTotal += m->m_vertices.size();
        anyNormals |= !m->m_normals.empty();
        anyTangents |= !m->m_tangents.empty();
        anyColors |= !m->m_colors.empty();
        anyUv |= !m->m_uv.empty();
        anyUv2 |= !m->m_uv2.empty();
        anyWeights |= !m->m_boneWeights.empty();
    }
    Mesh result;
    // Goes to 32 bits only when the joined vertices outgrow 16-bit indices; otherwise this mesh's
    // own format stays, even if it is already the wide one.
    result.m_indexFormat = vertexTotal > kMax16 + 1 ? IndexFormat::UInt32 : m_indexFormat;
    // Without pieces there is still one empty sub-mesh, which keeps the rule that a mesh has at
    // least one.
    result.m_subMeshes.assign(mergeSubMeshes ? 1 : std::max<std::size_t>(pieces.size(), 1),
                              SubMesh{});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Mesh& m = *pieces[i].mesh;
        // Number of vertices already placed, and so the shift for this piece's indices. After a
        // first piece of 4 vertices the base is 4, and index 2 of the second piece becomes 6.
        auto base = static_cast<std::uint32_t>(result.m_vertices.size());
        std::size_t n = m.m_vertices.size();
        glm::mat4 matrix = pieces[i].transform;
        // The inverse transpose keeps normals perpendicular under uneven scaling. With x doubled,
        // the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0) and, once normalized, (0.447,
        // 0.894, 0); the plain matrix would tilt it the wrong way.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (std::size_t v = 0; v < n; ++v) {
            Vector3 p = m.m_vertices[v];
            if (useMatrices) {
                glm::vec4 q = matrix * glm::vec4(p.x, p.y, p.z, 1.0f);
                p = {q.x, q.y, q.z};
            }
            result.m_vertices.push_back(p);
            if (anyNormals) {
                // Once one piece has normals, each vertex of the result needs one, or the list
                // would be shorter than the vertices. The default goes through the matrix like a
                // real normal.
                Vector3 nrm = m.m_normals.empty() ? Vector3{0, 0, -1} : m.m_normals[v];
                if (useMatrices) {
                    glm::vec3 q = glm::normalize(normalMatrix * glm::vec3(nrm.x, nrm.y, nrm.z));
                    nrm = {q.x, q.y, q.z};
                }
                result.m_normals.push_back(nrm);
            }
            if (anyTangents) {
                result.m_tangents.push_back(m.m_tangents.empty() ? Vector4{1, 0, 0, 1}
                                                                 : m.m_tangents[v]);
            }
            if (anyColors) {
                result.m_colors.push_back(m.m_colors.empty() ? Color::White() : m.m_colors[v]);
            }
            if (anyUv) {
                result.m_uv.push_back(m.m_uv.empty() ? Vector2{} : m.m_uv[v]);
            }
            if (anyUv2) {
                result.m_uv2.push_back(m.m_uv2.empty() ? Vector2{} : m.m_uv2[v]);
            }
            if (anyWeights) {
                result.m_boneWeights.push_back(m.m_boneWeights.empty() ? BoneWeight{}
                                                                       : m.m_boneWeights[v]);
            }
        }
        result.m_bindposes.insert(result.m_bindposes.end(), m.m_bindposes.begin(),
                                  m.m_bindposes.end());
        // The piece's vertices are all appended, even those its chosen sub-mesh does not use, so
        // its indices need only the shift by `base` and no renumbering.
        auto& target = result.m_subMeshes[mergeSubMeshes ? 0 : i];
        const auto& source = m.m_subMeshes[static_cast<std::size_t>(pieces[i].subMeshIndex)];
        target.topology = source.topology;
        for (std::uint32_t index : source.indices) {
            target.indices.push_back(index + base);
        }
    }
    // This mesh may itself be among the pieces, so its arrays must stay intact until the loop has
    // read them all.
    m_vertices = std::move(result.m_vertices);
    m_normals = std::move(result.m_normals);
    m_tangents = std::move(result.m_tangents);
    m_colors = std::move(result.m_colors);
    m_uv = std::move(result.m_uv);
    m_uv2 = std::move(result.m_uv2);
    m_boneWeights = std::move(result.m_boneWeights);
    m_bindposes = std::move(result.m_bindposes);
    m_subMeshes = std::move(result.m_subMeshes);
    m_indexFormat = result.m_indexFormat;
    RecalculateBounds();
    Changed();
}

void Mesh::setIndexFormat(IndexFormat format) {
    // Only narrowing can fail. 65536 vertices still pass, since the last one is 65535.
    if (format == IndexFormat::UInt16 &&
        (m_vertices.size() > kMax16 + 1 || MaxIndex() > kMax16 + 1)) {
        ThrowArgument("indexFormat",
                      fmt::format("{} vertices need 32-bit indices", m_vertices.size()));
    }
    m_indexFormat = format;
    // The index buffer holds the old width, and `DrawSubMesh` picks its type from `m_indexFormat`,
    // so the buffer has to be written again before the next draw.
    Changed();
}

void Mesh::setSubMeshCount(int count) {
    if (count < 1 || count > 65536) {
        ThrowArgumentRange("subMeshCount", fmt::format("{} sub-meshes", count));
    }
    m_subMeshes.resize(static_cast<std::size_t>(count));
    Changed();
}

// Throws unless the indices form whole primitives and name existing vertices: 4 indices fail for
// triangles (4 % 3 = 1) but make two lines. The vertex check also bounds 16-bit meshes, whose
// vertices never exceed 65536.
void Mesh::CheckIndices(std::span<const std::uint32_t> indices, MeshTopology topology) const {
    if (indices.size() % IndicesPerPrimitive(topology) != 0) {
        ThrowArgument("indices", fmt::format("{} indices do not make whole primitives of {}",
                                             indices.size(), IndicesPerPrimitive(topology)));
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= m_vertices.size()) {
            ThrowArgument("indices", fmt::format("index {} at position {} is past the {} vertices",
                                                 indices[i], i, m_vertices.size()));
        }
    }
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& sub : m_subMeshes) {
        // Line and point sub-meshes are left out, as their indices would be misread in groups of
        // three.
        if (sub.topology == MeshTopology::Triangles) {
            all.insert(all.end(), sub.indices.begin(), sub.indices.end());
        }
    }
    return all;
}

void Mesh::setTriangles(std::span<const std::uint32_t> indices) {
    CheckIndices(indices, MeshTopology::Triangles);
    m_subMeshes.assign(1, SubMesh{});
    m_subMeshes[0].indices.assign(indices.begin(), indices.end());
    Changed();
}

void Mesh::setTriangles(std::span<const int> indices) {
    // Converts the whole list before the mesh is touched, so a negative index anywhere changes
    // nothing. Cast unchecked, -1 would turn into 4294967295.
    std::vector<std::uint32_t> converted(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0) {
            ThrowArgument("indices",
                          fmt::format("index {} at position {} is negative", indices[i], i));
        }
        converted[i] = static_cast<std::uint32_t>(indices[i]);
    }
    setTriangles(std::span<const std::uint32_t>(converted));
}

// The reference points into the sub-mesh itself, so do not hold it across calls that replace or
// resize the sub-meshes.
const std::vector<std::uint32_t>& Mesh::GetIndices(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        ThrowIndex(subMesh, subMeshCount());
    }
    return m_subMeshes[static_cast<std::size_t>(subMesh)].indices;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        ThrowIndex(subMesh, subMeshCount());
    }
    return m_subMeshes[static_cast<std::size_t>(subMesh)].topology;
}

void Mesh::SetIndices(std::span<const std::uint32_t> indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        ThrowIndex(subMesh, subMeshCount());
    }
    // Must precede the writes below: a throw then leaves both the old indices and the old topology
    // in place.
    CheckIndices(indices, topology);
    auto& sub = m_subMeshes[static_cast<std::size_t>(subMesh)];
    sub.indices.assign(indices.begin(), indices.end());
    sub.topology = topology;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starts from a real vertex, not from zero, which would pull the origin into the box. For x
    // from 2 to 6 the center is 4 and the extent 2; starting at zero would give 3 and 3.
    Vector3 low = m_vertices[0];
    Vector3 high = m_vertices[0];
    for (const Vector3& v : m_vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    m_bounds.center = (low + high) * 0.5f;
    m_bounds.extents = (high - low) * 0.5f;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_vertices.size());
    for (const auto& sub : m_subMeshes) {
        if (sub.topology != MeshTopology::Triangles) {
            continue;
        }
        for (std::size_t i = 0; i + 2 < sub.indices.size(); i += 3) {
            std::uint32_t a = sub.indices[i], b = sub.indices[i + 1], c = sub.indices[i + 2];
            // The cross product of two edges is left unnormalized: its length is twice the
            // triangle's area, so larger triangles weigh more in the sums. For corners (0,0,0),
            // (0,1,0), (1,1,0) it is (0, 0, -1), towards a viewer at negative z.
            Vector3 e1 = m_vertices[b] - m_vertices[a];
            Vector3 e2 = m_vertices[c] - m_vertices[a];
            // Clockwise triangles face the viewer in this left-handed space.
            Vector3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z,
                      e1.x * e2.y - e1.y * e2.x};
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals) {
        float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex used by no triangle, or only by triangles without area, has a zero sum; it gets
        // a zero normal instead of a division by zero.
        n = length > 0 ? n / length : Vector3{0, 0, 0};
    }
    m_normals = std::move(normals);
    Changed();
}

// Deletes only names the current context owns, since the same number in another context could
// belong to something else. Resetting the names makes a second call harmless and makes `Upload`
// generate new ones.
void Mesh::ReleaseGpu() {
    if (GpuContext::Owns(m_vao)) {
        glDeleteVertexArrays(1, &m_vao.id);
        GpuNameCount::Freed();
    }
    if (GpuContext::Owns(m_vertexBuffer)) {
        glDeleteBuffers(1, &m_vertexBuffer.id);
        GpuNameCount::Freed();
    }
    if (GpuContext::Owns(m_indexBuffer)) {
        glDeleteBuffers(1, &m_indexBuffer.id);
        GpuNameCount::Freed();
    }
    m_vao = m_vertexBuffer = m_indexBuffer = {};
    m_dirty = true;
}

void Mesh::Upload() {
    std::uint32_t generation = GpuContext::generation();
    // Names are made once and reused by later uploads, where `glBufferData` replaces the contents.
    // The three are the vertex array and its two buffers, matching the three deletions in
    // `ReleaseGpu`.
    if (!m_vao) {
        auto& stats = RenderCounters::stats();
        glGenVertexArrays(1, &m_vao.id);
        glGenBuffers(1, &m_vertexBuffer.id);
        glGenBuffers(1, &m_indexBuffer.id);
        m_vao.generation = m_vertexBuffer.generation = m_indexBuffer.generation = generation;
        stats.gpuObjectsCreated += 3;
        GpuNameCount::Made(3);
    }
    glBindVertexArray(m_vao.id);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.id);

    // One buffer, one block per attribute.
    std::size_t n = m_vertices.size();
    // 32 bytes per vertex: four bone indices stored as floats, then four float weights, 16 bytes
    // each.
    std::size_t bones = m_boneWeights.empty() ? 0 : n * 32;
    // Block sizes in bytes, in shader location order; a missing attribute has size 0. Four
    // vertices with normals and uv give 48, 48, 0, 0, 32, 0, 0, so the normals start at byte 48,
    // the uv at 96, and the total is 128.
    std::size_t sizes[] = {n * 12,
                           m_normals.size() * 12,
                           m_tangents.size() * 16,
                           m_colors.size() * 16,
                           m_uv.size() * 8,
                           m_uv2.size() * 8,
                           bones};
    std::size_t total = 0;
    for (std::size_t s : sizes) {
        total += s;
    }
    std::vector<std::uint8_t> data(total);
    std::size_t at = 0;
    auto put = [&](const void* source, std::size_t size) {
        if (size) {
            std::memcpy(data.data() + at, source, size);
        }
        at += size;
    };
    put(m_vertices.data(), sizes[0]);
    put(m_normals.data(), sizes[1]);
    put(m_tangents.data(), sizes[2]);
    put(m_colors.data(), sizes[3]);
    put(m_uv.data(), sizes[4]);
    put(m_uv2.data(), sizes[5]);
    // The bones are split into two blocks, all indices first and then all weights. In the example
    // above with weights added, the indices start at byte 128 and the weights at 128 + 4 * 16 =
    // 192.
    std::size_t boneStart = at;
    if (bones) {
        for (const BoneWeight& w : m_boneWeights) {
            // Converted to float because locations 6 and 7 are both declared as `GL_FLOAT` below.
            float indices[4] = {
                static_cast<float>(w.boneIndex[0]), static_cast<float>(w.boneIndex[1]),
                static_cast<float>(w.boneIndex[2]), static_cast<float>(w.boneIndex[3])};
            put(indices, 16);
        }
        for (const BoneWeight& w : m_boneWeights) {
            put(w.weight, 16);
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), data.data(), GL_STATIC_DRAW);

    const GLint components[] = {3, 3, 4, 4, 2, 2};
    std::size_t offset = 0;
    for (GLuint location = 0; location < 6; ++location) {
        if (sizes[location]) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, components[location], GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<const void*>(offset));
        } else {
            // The vertex array remembers enabled attributes from an earlier upload. One that has
            // since been removed must be turned off, or it would read bytes that now belong to
            // other data.
            glDisableVertexAttribArray(location);
        }
        offset += sizes[location];
    }
    for (GLuint location = 6; location < 8; ++location) {
        if (bones) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(
                location, 4, GL_FLOAT, GL_FALSE, 0,
                reinterpret_cast<const void*>(boneStart + (location - 6) * n * 16));
        } else {
            glDisableVertexAttribArray(location);
        }
    }

    std::size_t indexCount = 0;
    for (auto& sub : m_subMeshes) {
        // Counted in indices, not bytes, so it holds for both widths. Sub-meshes of 6 and 3
        // indices get offsets 0 and 6, and `DrawSubMesh` turns the 6 into byte 12 or 24.
        sub.offset = indexCount;
        indexCount += sub.indices.size();
    }
    // The index buffer binding is stored in the bound vertex array, so this must happen while
    // `m_vao` is bound; `Bind` then restores both with one call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.id);
    if (m_indexFormat == IndexFormat::UInt32) {
        std::vector<std::uint32_t> all;
        all.reserve(indexCount);
        for (const auto& sub : m_subMeshes) {
            all.insert(all.end(), sub.indices.begin(), sub.indices.end());
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 4), all.data(),
                     GL_STATIC_DRAW);
    } else {
        std::vector<std::uint16_t> all;
        all.reserve(indexCount);
        for (const auto& sub : m_subMeshes) {
            for (std::uint32_t i : sub.indices) {
                // Loses nothing: a 16-bit mesh has at most 65536 vertices and `CheckIndices` keeps
                // indices below that count.
                all.push_back(static_cast<std::uint16_t>(i));
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 2), all.data(),
                     GL_STATIC_DRAW);
    }
    m_dirty = false;
    m_gpuVersion = s_nextGpuVersion++;
}

void Mesh::Bind() {
    GpuContext::Require();
    // Names from a context that is gone are forgotten, not deleted, as deleting them could hit
    // objects of the current one. `Upload` then builds everything anew from the CPU arrays.
    if (m_vao && !GpuContext::Owns(m_vao)) {
        m_vao = m_vertexBuffer = m_indexBuffer = {};
        m_dirty = true;
    }
    if (m_dirty || !m_vao) {
        Upload();
        // `Upload` leaves the vertex array bound, so no further bind is needed.
        return;
    }
    glBindVertexArray(m_vao.id);
}

void Mesh::DrawSubMesh(int subMesh) {
    // Unlike `GetIndices`, a sub-mesh out of range is skipped quietly, as is an empty one; neither
    // counts as a draw call.
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        return;
    }
    const auto& sub = m_subMeshes[static_cast<std::size_t>(subMesh)];
    if (sub.indices.empty()) {
        return;
    }
    bool wide = m_indexFormat == IndexFormat::UInt32;
    glDrawElements(ModeOf(sub.topology), static_cast<GLsizei>(sub.indices.size()),
                   wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(sub.offset * (wide ? 4 : 2)));
    ++RenderCounters::stats().drawCalls;
}

}  // namespace Orrin
