/*
 * Supplies a mesh and a matrix that belong together: the shared mesh with the transform's matrix,
 * or a bent copy with the identity. Skinned decides both, so the two can't disagree. LocalBounds
 * goes through DrawnMesh, so whichever is called first in a frame does the skinning and the other
 * reuses it.
 */
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/WorldMatrix.h"

#include "host/object/Fields.h"
#include "host/object/World.h"

#include <glm/mat3x3.hpp>

namespace Orrin {

ORRIN_DEFINE_TYPE(SkinnedMeshRenderer, "Orrin.SkinnedMeshRenderer")

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Add("sharedMesh", &SkinnedMeshRenderer::m_mesh)
        .Add("bones", &SkinnedMeshRenderer::m_bones)
        .Add("rootBone", &SkinnedMeshRenderer::m_rootBone)
        .Add("updateWhenOffscreen", &SkinnedMeshRenderer::m_updateWhenOffscreen);
}

bool SkinnedMeshRenderer::Skinned() const {
    return m_mesh && !m_bones.empty() && !m_mesh->boneWeights().empty();
}

Mesh* SkinnedMeshRenderer::DrawnMesh() {
    if (!m_mesh) {
        return nullptr;
    }
    if (!Skinned()) {
        return m_mesh.Get();
    }
    std::uint64_t frame = World::Current().frameCount();
    // Bones moved after the first call in a frame show in the next one.
    if (m_bentFrame != frame || !m_bent) {
        Skin();
        m_bentFrame = frame;
    }
    return m_bent.Get();
}

glm::mat4 SkinnedMeshRenderer::DrawnMatrix() const {
    // Bent vertices are already in world space.
    return Skinned() ? glm::mat4(1.0f) : WorldMatrix(transform());
}

Bounds SkinnedMeshRenderer::LocalBounds() {
    Mesh* mesh = DrawnMesh();
    return mesh ? mesh->bounds() : Bounds{};
}

void SkinnedMeshRenderer::Skin() {
    const Mesh& source = *m_mesh;
    const auto& poses = source.bindposes();
    m_boneMatrices.resize(m_bones.size());
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        // A bone beyond the bind poses gets the identity, and a destroyed bone takes the
        // renderer's own matrix.
        glm::mat4 pose = i < poses.size() ? poses[i] : glm::mat4(1.0f);
        Transform* bone = m_bones[i].TryGet();
        m_boneMatrices[i] = (bone ? WorldMatrix(*bone) : WorldMatrix(transform())) * pose;
    }
    const auto& vertices = source.vertices();
    const auto& normals = source.normals();
    const auto& weights = source.boneWeights();
    m_positions.resize(vertices.size());
    m_normals.resize(normals.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        glm::mat4 blend(0.0f);
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            int index = weights[v].boneIndex[k];
            float w = weights[v].weight[k];
            // Slots with no weight or with an index outside the bone list add nothing.
            if (w != 0 && index >= 0 && static_cast<std::size_t>(index) < m_boneMatrices.size()) {
                blend += m_boneMatrices[static_cast<std::size_t>(index)] * w;
                total += w;
            }
        }
        if (total == 0) {
            blend = WorldMatrix(transform());  // unweighted vertices follow the renderer
        }
        glm::vec4 p = blend * glm::vec4(vertices[v].x, vertices[v].y, vertices[v].z, 1.0f);
        m_positions[v] = {p.x, p.y, p.z};
        if (v < normals.size()) {
            // The 3x3 part leaves out translation, which must not turn a direction. A normal that
            // collapses to zero length keeps its source value, avoiding a division by zero.
            glm::vec3 n = glm::mat3(blend) * glm::vec3(normals[v].x, normals[v].y, normals[v].z);
            float length = glm::length(n);
            m_normals[v] =
                length > 0 ? Vector3{n.x / length, n.y / length, n.z / length} : normals[v];
        }
    }
    // The copy is kept between frames and remade when the content version differs; otherwise only
    // its positions and normals are replaced.
    if (!m_bent || m_bentFrom != source.contentVersion()) {
        m_bent = Mesh::Copy(source);
        m_bentFrom = source.contentVersion();
    }
    m_bent->setVertices(m_positions);
    m_bent->setNormals(m_normals);
}

}  // namespace Orrin
