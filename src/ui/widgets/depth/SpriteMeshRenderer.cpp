/*
 * Turns a sprite, a colour and an optional shape with bones into one mesh, and hands it to the
 * skinned mesh renderer on the same object. Changes to these set m_meshDirty, and Refresh lets
 * Rebuild run once the component and its object are alive, so an earlier change waits for waking,
 * enabling or another setter. Sorting layer and order bypass the mesh and reach the renderer
 * through PushOrder. Bind poses are kept apart from the mesh, so a rebuild does not retake the
 * rest pose while their number matches the bones.
 */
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

#include <cmath>
#include <glm/matrix.hpp>
#include <memory>

ORRIN_DEFINE_TYPE(SpriteMeshRenderer, "SpriteMeshRenderer")

using Orrin::Vector2;
using Orrin::Vector3;

namespace {

// Three empty lists pass, which is how a shape is given up again for the sprite's own rectangle.
// With 4 vertices the indices 0 to 3 pass, while 4 or -1 throws.
void CheckShape(const std::vector<Vector2>& vertices, const std::vector<Vector2>& uv,
                const std::vector<int>& triangles) {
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
}

// Empty weights pass whatever the bones are; Rebuild then draws without skinning. The bone index
// of a slot whose weight is zero is not checked, so unused slots need no valid bone.
void CheckBones(std::size_t boneCount, const std::vector<Orrin::BoneWeight>& weights,
                std::size_t vertexCount) {
    if (!weights.empty() && weights.size() != vertexCount) {
        Orrin::ThrowArgument("weights", "needs one entry for each vertex");
    }
    for (const Orrin::BoneWeight& w : weights) {
        for (int k = 0; k < 4; ++k) {
            if (w.weight[k] != 0 &&
                (w.boneIndex[k] < 0 || static_cast<std::size_t>(w.boneIndex[k]) >= boneCount)) {
                Orrin::ThrowArgument("weights", "names a bone that does not exist");
            }
        }
    }
}

// {"bones": [0, 1], "weights": [0.75, 0.25]}: up to four bones and as many weights.
class BoneWeightType final : public Orrin::FieldType {
public:
    void Read(const Orrin::Value& node, void* target, Orrin::ReadContext& context) const override {
        if (node.kind() != Orrin::ValueKind::Map) {
            context.Fail("a vertex's {\"bones\": [...], \"weights\": [...]}", node);
        }
        const auto& map = *node.AsMap();
        // The entry is built in a local and stored after the last check, so a failed read leaves
        // the target as it was.
        Orrin::BoneWeight read;
        std::size_t counts[2] = {0, 0};
        for (int part = 0; part < 2; ++part) {
            const char* name = part == 0 ? "bones" : "weights";
            const Orrin::Value* list = map.Find(Orrin::Value(name));
            // A missing list counts as empty: a map with neither list passes, while {"bones": [0,
            // 1]} alone gives counts of 2 and 0 and fails below.
            if (!list) {
                continue;
            }
            context.Push(name);
            if (list->kind() != Orrin::ValueKind::List || list->AsList()->Count() > 4) {
                context.Fail("a list of at most four", *list);
            }
            const auto& items = list->AsList()->items();
            counts[part] = items.size();
            for (std::size_t i = 0; i < items.size(); ++i) {
                context.PushIndex(i);
                if (part == 0) {
                    Orrin::Detail::ReadPlain(items[i], read.boneIndex[i], context);
                } else {
                    Orrin::Detail::ReadPlain(items[i], read.weight[i], context);
                    if (!std::isfinite(read.weight[i])) {
                        context.Fail("a finite weight", items[i]);
                    }
                }
                context.Pop();
            }
            context.Pop();
        }
        if (counts[0] != counts[1]) {
            context.Fail("one weight for each bone");
        }
        *static_cast<Orrin::BoneWeight*>(target) = read;
    }
    Orrin::Value Write(const void* source, Orrin::WriteContext&) const override {
        const auto& w = *static_cast<const Orrin::BoneWeight*>(source);
        auto bones = std::make_shared<Orrin::ValueList>();
        auto weights = std::make_shared<Orrin::ValueList>();
        // Slots of zero weight are left out of both lists together, which keeps their lengths
        // equal as Read demands. Weights of 0.75, 0, 0.25, 0 are written as [0.75, 0.25], so
        // reading them back packs them into the first two slots.
        for (int k = 0; k < 4; ++k) {
            if (w.weight[k] != 0) {
                bones->Add(Orrin::Value(static_cast<std::int64_t>(w.boneIndex[k])));
                weights->Add(Orrin::Value(static_cast<double>(w.weight[k])));
            }
        }
        auto map = std::make_shared<Orrin::ValueMap>();
        map->Set(Orrin::Value("bones"), Orrin::Value(bones));
        map->Set(Orrin::Value("weights"), Orrin::Value(weights));
        return Orrin::Value(map);
    }
    void Copy(const void* source, void* target, Orrin::CopyContext&) const override {
        *static_cast<Orrin::BoneWeight*>(target) = *static_cast<const Orrin::BoneWeight*>(source);
    }
};

}  // namespace

const Orrin::FieldType& Orrin::CustomFieldType<Orrin::BoneWeight>::Get() {
    static const BoneWeightType s_type;
    return s_type;
}

void SpriteMeshRenderer::Describe(Orrin::Fields<SpriteMeshRenderer>& fields) {
    // The bind poses, the mesh and the renderer are not fields, since each can be made again from
    // these values and the scene.
    fields.Add("sprite", &SpriteMeshRenderer::m_sprite)
        .Add("color", &SpriteMeshRenderer::m_color)
        .Add("vertices", &SpriteMeshRenderer::m_vertices)
        .Add("uv", &SpriteMeshRenderer::m_uv)
        .Add("triangles", &SpriteMeshRenderer::m_triangles)
        .Add("bones", &SpriteMeshRenderer::m_bones)
        .Add("weights", &SpriteMeshRenderer::m_weights)
        .Add("sortingLayerName", &SpriteMeshRenderer::m_sortingLayerName)
        .Add("sortingOrder", &SpriteMeshRenderer::m_sortingOrder);
}

// The fields already hold the authored values here, so a bad set is cleared before the error goes
// on. A bad shape takes the bones with it, because weights are counted per vertex; bad bones leave
// a good shape in place. Old bind poses go too, so that Rebuild takes new ones for the bones just
// read.
void SpriteMeshRenderer::OnAfterRead() {
    m_meshDirty = true;
    m_bindPoses.clear();
    try {
        CheckShape(m_vertices, m_uv, m_triangles);
    } catch (const Orrin::Error&) {
        m_vertices.clear();
        m_uv.clear();
        m_triangles.clear();
        m_bones.clear();
        m_weights.clear();
        throw;
    }
    try {
        // Without vertices Rebuild draws the sprite's rectangle, so weights are then counted
        // against its 4 corners.
        CheckBones(m_bones.size(), m_weights, m_vertices.empty() ? 4 : m_vertices.size());
    } catch (const Orrin::Error&) {
        m_bones.clear();
        m_weights.clear();
        throw;
    }
}

void SpriteMeshRenderer::setSprite(const Orrin::Shared<Orrin::Sprite>& sprite) {
    m_sprite = sprite;
    m_meshDirty = true;
    Refresh();
}

void SpriteMeshRenderer::setColor(Orrin::Color color) {
    m_color = color;
    // The colour is stored in every vertex, so changing it means a new build of the mesh.
    m_meshDirty = true;
    Refresh();
}

void SpriteMeshRenderer::SetShape(std::vector<Vector2> vertices, std::vector<Vector2> uv,
                                  std::vector<int> triangles) {
    // Checked before anything is stored, so a throw leaves the old shape whole. Weights are not
    // compared with the new vertex count: if they differ, Rebuild draws unskinned until SetBones
    // brings matching ones. Set the shape before the bones, as SetBones counts against the current
    // vertices.
    CheckShape(vertices, uv, triangles);
    m_vertices = std::move(vertices);
    m_uv = std::move(uv);
    m_triangles = std::move(triangles);
    m_meshDirty = true;
    Refresh();
}

void SpriteMeshRenderer::SetBones(std::vector<Orrin::Ref<Orrin::Transform>> bones,
                                  std::vector<Orrin::BoneWeight> weights) {
    CheckBones(bones.size(), weights, m_vertices.empty() ? 4 : m_vertices.size());
    m_bones = std::move(bones);
    m_weights = std::move(weights);
    // Must follow the storing of m_bones, which it reads, and come before Refresh. Rebuild retakes
    // poses just when the counts differ, so swapping two bones for two others would otherwise keep
    // the old pair's poses.
    TakeRestPose();
    m_meshDirty = true;
    Refresh();
}

void SpriteMeshRenderer::setSortingLayerName(std::string name) {
    m_sortingLayerName = std::move(name);
    PushOrder();
}

void SpriteMeshRenderer::setSortingOrder(int order) {
    m_sortingOrder = order;
    PushOrder();
}

// Uses the remembered renderer, then one found on the object, and adds one as a last resort. The
// material, layer and order are set just on an added renderer; a found one keeps its own.
Orrin::SkinnedMeshRenderer& SpriteMeshRenderer::cachedRenderer() {
    if (Orrin::SkinnedMeshRenderer* renderer = m_renderer.TryGet()) {
        return *renderer;
    }
    auto* renderer = sceneObject().GetComponent<Orrin::SkinnedMeshRenderer>();
    if (!renderer) {
        renderer = &sceneObject().AddComponent<Orrin::SkinnedMeshRenderer>();
        renderer->setSharedMaterial(Orrin::Material::Create(Orrin::Shader::Find("Orrin/Sprite")));
        renderer->setSortingLayerName(m_sortingLayerName);
        renderer->setSortingOrder(m_sortingOrder);
    }
    m_renderer = Orrin::Ref<Orrin::SkinnedMeshRenderer>(renderer);
    return *renderer;
}

void SpriteMeshRenderer::Awake() {
    // A renderer made here takes the mesh's own order; one that exists keeps the order it
    // has, which a depth component above may have given it before this mesh woke.
    if (sceneObject().alive()) {
        cachedRenderer();
    }
    Refresh();
}

void SpriteMeshRenderer::OnEnable() {
    Refresh();
}

void SpriteMeshRenderer::PushOrder() {
    // Until both are alive the values stay in the fields, and cachedRenderer passes them to a
    // renderer it adds later.
    if (!alive() || !sceneObject().alive()) {
        return;
    }
    Orrin::SkinnedMeshRenderer& renderer = cachedRenderer();
    renderer.setSortingLayerName(m_sortingLayerName);
    renderer.setSortingOrder(m_sortingOrder);
}

void SpriteMeshRenderer::Refresh() {
    if (m_meshDirty && alive() && sceneObject().alive()) {
        Rebuild();
    }
}

void SpriteMeshRenderer::TakeRestPose() {
    // Each bone's placement in this object's space, now.
    m_bindPoses.clear();
    // Leaving the list empty here makes its size differ from that of m_bones, so the first Rebuild
    // takes the poses instead.
    if (!alive() || !sceneObject().alive()) {
        return;
    }
    glm::mat4 toWorld = Orrin::WorldMatrix(transform());
    for (const auto& bone : m_bones) {
        Orrin::Transform* b = bone.TryGet();
        // A bone that is gone stands in as the object itself, giving an identity pose and keeping
        // m_bindPoses in step with m_bones.
        glm::mat4 boneToWorld = b ? Orrin::WorldMatrix(*b) : toWorld;
        // Takes a vertex from this object's space to the world and then into the bone's. With the
        // object at x 10 and the bone at x 12, both unscaled and unrotated, a vertex at x 3 lies
        // at world x 13 and at x 1 for the bone.
        m_bindPoses.push_back(glm::inverse(boneToWorld) * toWorld);
    }
}

void SpriteMeshRenderer::Rebuild() {
    m_meshDirty = false;
    Orrin::SkinnedMeshRenderer& renderer = cachedRenderer();
    // With no sprite the renderer loses its mesh; setSprite marks the mesh dirty again, so the
    // shape returns with the next sprite.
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
        // The corners run bottom left, top left, top right, bottom right, and the two triangles
        // share the diagonal from 0 to 2.
        triangles = {0, 1, 2, 2, 3, 0};
    } else {
        for (Vector2 v : m_vertices) {
            positions.push_back({v.x, v.y, 0});
        }
        uv = m_uv;
        triangles = m_triangles;
    }
    for (Vector2& t : uv) {
        // Moves a position within the sprite to one within its texture: with uvRect.x 0.25 and
        // width 0.5, a t.x of 0.5 becomes 0.25 + 0.5 * 0.5 = 0.5.
        t = {uvRect.x + t.x * uvRect.width, uvRect.y + t.y * uvRect.height};
    }
    if (!m_mesh) {
        m_mesh = Orrin::Mesh::Create();
    }
    // One mesh is reused for every build, so the former shape is emptied out before the new one
    // goes in.
    m_mesh->Clear();
    m_mesh->setVertices(positions);
    m_mesh->setUv(uv);
    std::vector<Orrin::Color> colors(positions.size(), m_color);
    m_mesh->setColors(colors);
    m_mesh->setTriangles(std::span<const int>(triangles));
    bool skinned = !m_bones.empty() && m_weights.size() == positions.size();
    if (skinned) {
        // True for authored bones on their first build. Otherwise the poses are kept, so a colour
        // change in mid-animation does not turn the bent pose into the rest pose.
        if (m_bindPoses.size() != m_bones.size()) {
            TakeRestPose();
        }
        m_mesh->setBoneWeights(m_weights);
        m_mesh->setBindposes(m_bindPoses);
    }
    m_mesh->RecalculateBounds();
    renderer.setSharedMesh(m_mesh);
    // An unskinned build passes an empty list, so bones from an earlier skinned build do not
    // linger on the renderer.
    renderer.setBones(skinned ? m_bones : std::vector<Orrin::Ref<Orrin::Transform>>{});
    // The texture goes to this renderer through a property block, leaving its material, which
    // others may share, unchanged.
    Orrin::MaterialPropertyBlock block;
    if (m_sprite->texture()) {
        block.SetTexture("_MainTex", m_sprite->texture());
    }
    renderer.SetPropertyBlock(block);
}
