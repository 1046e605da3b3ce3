#include "ui/widgets/depth/SpriteMeshRenderer.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Shader.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"

#include "host/render/WorldMatrix.h"

#include <glm/matrix.hpp>

ORRIN_DEFINE_TYPE(SpriteMeshRenderer, "SpriteMeshRenderer")

using Orrin::Vector2;
using Orrin::Vector3;

void SpriteMeshRenderer::Describe(Orrin::Fields<SpriteMeshRenderer>& fields) {
    fields.Add("sprite", &SpriteMeshRenderer::m_sprite)
        .Add("color", &SpriteMeshRenderer::m_color)
        .Add("vertices", &SpriteMeshRenderer::m_vertices)
        .Add("uv", &SpriteMeshRenderer::m_uv)
        .Add("triangles", &SpriteMeshRenderer::m_triangles)
        .Add("sortingLayerName", &SpriteMeshRenderer::m_sortingLayerName)
        .Add("sortingOrder", &SpriteMeshRenderer::m_sortingOrder);
}

void SpriteMeshRenderer::setSprite(const Orrin::Shared<Orrin::Sprite>& sprite) {
    m_sprite = sprite;
    m_meshDirty = true;
    Apply();
}

void SpriteMeshRenderer::setColor(Orrin::Color color) {
    m_color = color;
    m_meshDirty = true;
    Apply();
}

void SpriteMeshRenderer::SetShape(std::vector<Vector2> vertices, std::vector<Vector2> uv,
                                  std::vector<int> triangles) {
    if (uv.size() != vertices.size()) {
        Orrin::ThrowArgument("uv", "needs one position for each vertex");
    }
    if (triangles.size() % 3 != 0) {
        Orrin::ThrowArgument("triangles", "takes three vertex indices for each triangle");
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Orrin::ThrowArgument("triangles", "names a vertex that does not exist");
        }
    }
    m_vertices = std::move(vertices);
    m_uv = std::move(uv);
    m_triangles = std::move(triangles);
    m_meshDirty = true;
    Apply();
}

void SpriteMeshRenderer::SetBones(std::vector<Orrin::Ref<Orrin::Transform>> bones,
                                  std::vector<Orrin::BoneWeight> weights) {
    std::size_t vertexCount = m_vertices.empty() ? 4 : m_vertices.size();
    if (!weights.empty() && weights.size() != vertexCount) {
        Orrin::ThrowArgument("weights", "needs one entry for each vertex");
    }
    for (const Orrin::BoneWeight& w : weights) {
        for (int k = 0; k < 4; ++k) {
            if (w.weight[k] != 0 &&
                (w.boneIndex[k] < 0 || static_cast<std::size_t>(w.boneIndex[k]) >= bones.size())) {
                Orrin::ThrowArgument("weights", "names a bone that does not exist");
            }
        }
    }
    m_bones = std::move(bones);
    m_weights = std::move(weights);
    m_meshDirty = true;
    Apply();
}

void SpriteMeshRenderer::setSortingLayerName(std::string name) {
    m_sortingLayerName = std::move(name);
    Apply();
}

void SpriteMeshRenderer::setSortingOrder(int order) {
    m_sortingOrder = order;
    Apply();
}

Orrin::SkinnedMeshRenderer& SpriteMeshRenderer::cachedRenderer() {
    if (Orrin::SkinnedMeshRenderer* renderer = m_renderer.TryGet()) {
        return *renderer;
    }
    auto* renderer = sceneObject().GetComponent<Orrin::SkinnedMeshRenderer>();
    if (!renderer) {
        renderer = &sceneObject().AddComponent<Orrin::SkinnedMeshRenderer>();
        renderer->setSharedMaterial(Orrin::Material::Create(Orrin::Shader::Find("Orrin/Sprite")));
    }
    m_renderer = Orrin::Ref<Orrin::SkinnedMeshRenderer>(renderer);
    return *renderer;
}

void SpriteMeshRenderer::Awake() {
    Apply();
}

void SpriteMeshRenderer::OnEnable() {
    Apply();
}

void SpriteMeshRenderer::Apply() {
    if (!alive() || !sceneObject().alive()) {
        return;
    }
    Orrin::SkinnedMeshRenderer& renderer = cachedRenderer();
    renderer.setSortingLayerName(m_sortingLayerName);
    renderer.setSortingOrder(m_sortingOrder);
    if (m_meshDirty) {
        Rebuild();
    }
}

void SpriteMeshRenderer::Rebuild() {
    m_meshDirty = false;
    Orrin::SkinnedMeshRenderer& renderer = cachedRenderer();
    if (!m_sprite) {
        renderer.setSharedMesh({});
        return;
    }
    Orrin::Rect uvRect = m_sprite->uvRect();
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    if (m_vertices.empty()) {
        Orrin::Rect b = m_sprite->bounds();
        positions = {{b.xMin(), b.yMin(), 0},
                     {b.xMin(), b.yMax(), 0},
                     {b.xMax(), b.yMax(), 0},
                     {b.xMax(), b.yMin(), 0}};
        uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        triangles = {0, 1, 2, 2, 3, 0};
    } else {
        for (Vector2 v : m_vertices) {
            positions.push_back({v.x, v.y, 0});
        }
        uv = m_uv;
        triangles = m_triangles;
    }
    for (Vector2& t : uv) {
        t = {uvRect.x + t.x * uvRect.width, uvRect.y + t.y * uvRect.height};
    }
    if (!m_mesh) {
        m_mesh = Orrin::Mesh::Create();
    }
    m_mesh->Clear();
    m_mesh->setVertices(positions);
    m_mesh->setUv(uv);
    std::vector<Orrin::Color> colors(positions.size(), m_color);
    m_mesh->setColors(colors);
    m_mesh->setTriangles(std::span<const int>(triangles));
    bool skinned = !m_bones.empty() && m_weights.size() == positions.size();
    if (skinned) {
        // The rest pose: each bone's placement in this object's space as the mesh is built.
        glm::mat4 toWorld = Orrin::WorldMatrix(transform());
        std::vector<glm::mat4> poses;
        for (const auto& bone : m_bones) {
            Orrin::Transform* b = bone.TryGet();
            glm::mat4 boneToWorld = b ? Orrin::WorldMatrix(*b) : toWorld;
            poses.push_back(glm::inverse(boneToWorld) * toWorld);
        }
        m_mesh->setBoneWeights(m_weights);
        m_mesh->setBindposes(poses);
    }
    m_mesh->RecalculateBounds();
    renderer.setSharedMesh(m_mesh);
    renderer.setBones(skinned ? m_bones : std::vector<Orrin::Ref<Orrin::Transform>>{});
    Orrin::MaterialPropertyBlock block;
    if (m_sprite->texture()) {
        block.SetTexture("_MainTex", m_sprite->texture());
    }
    renderer.SetPropertyBlock(block);
}
