#pragma once
// Draws a mesh bent by bones: each vertex follows up to four bones by its weights, through the
// mesh's bind poses. The bent mesh is made on the CPU, once a frame, in world space. Without
// bones or weights the mesh is drawn as a mesh renderer draws it.
#include "host/object/Transform.h"
#include "host/render/Mesh.h"
#include "host/render/Renderer.h"

#include <vector>

namespace Orrin {

class SkinnedMeshRenderer final : public Renderer {
    ORRIN_OBJECT(SkinnedMeshRenderer, Renderer)

public:
    SkinnedMeshRenderer() = default;
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    const Shared<Mesh>& sharedMesh() const { return m_mesh; }
    void setSharedMesh(const Shared<Mesh>& mesh) { m_mesh = mesh; }
    /// Bone i moves the vertices weighted to bone index i. Destroyed bones hold still.
    const std::vector<Ref<Transform>>& bones() const { return m_bones; }
    void setBones(std::vector<Ref<Transform>> bones) { m_bones = std::move(bones); }
    const Ref<Transform>& rootBone() const { return m_rootBone; }
    void setRootBone(const Ref<Transform>& bone) { m_rootBone = bone; }
    bool updateWhenOffscreen() const { return m_updateWhenOffscreen; }
    void setUpdateWhenOffscreen(bool update) { m_updateWhenOffscreen = update; }

    Mesh* DrawnMesh() override;
    glm::mat4 DrawnMatrix() const override;
    Bounds LocalBounds() override;

private:
    bool Skinned() const;
    void Skin();

    Shared<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    bool m_updateWhenOffscreen = false;
    Shared<Mesh> m_bent;
    std::uint64_t m_bentFrame = ~0ull;
    std::uint64_t m_bentFrom = 0;  // content version of the mesh the copy was made from
    std::vector<glm::mat4> m_boneMatrices;
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
};

}  // namespace Orrin
