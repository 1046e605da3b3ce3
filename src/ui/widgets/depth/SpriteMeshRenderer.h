#pragma once
// A sprite drawn as a mesh of its own shape, optionally bent by bones, as 2D skeletal art is
// drawn. It draws through a skinned mesh renderer on its object (added when missing) and keeps a
// sorting layer and order of its own: they reach that renderer whenever they are set and when
// the component is switched on, so the art's authored order survives others writing the
// renderer's order in between.
//
// `vertices` are in the object's space, in world units; `uv` gives each its texture position
// within the sprite (0 to 1 across the sprite's rectangle). With no vertices the sprite's own
// rectangle is drawn. `boneWeights`, when given, has one entry per vertex and indexes `bones`;
// the bones' placement when the mesh is built is their rest pose.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Mesh.h"

#include <string>
#include <vector>

namespace Orrin {
class Sprite;
class SkinnedMeshRenderer;
class Transform;
template <class T>
class Fields;
}  // namespace Orrin

class SpriteMeshRenderer final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(SpriteMeshRenderer, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<SpriteMeshRenderer>& fields);

    const Orrin::Shared<Orrin::Sprite>& sprite() const { return m_sprite; }
    void setSprite(const Orrin::Shared<Orrin::Sprite>& sprite);
    Orrin::Color color() const { return m_color; }
    void setColor(Orrin::Color color);
    /// Takes the shape; throws `Argument` when the lists' lengths disagree or a triangle names
    /// a vertex that does not exist.
    void SetShape(std::vector<Orrin::Vector2> vertices, std::vector<Orrin::Vector2> uv,
                  std::vector<int> triangles);
    /// Throws `Argument` unless there is one weight per vertex and every bone index exists.
    void SetBones(std::vector<Orrin::Ref<Orrin::Transform>> bones,
                  std::vector<Orrin::BoneWeight> weights);

    std::string sortingLayerName() const { return m_sortingLayerName; }
    void setSortingLayerName(std::string name);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order);

    /// The renderer that draws it, made on first use.
    Orrin::SkinnedMeshRenderer& cachedRenderer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnAfterRead() override { m_meshDirty = true; }

private:
    void Apply();
    void Rebuild();

    Orrin::Shared<Orrin::Sprite> m_sprite;
    Orrin::Color m_color = Orrin::Color::White();
    std::vector<Orrin::Vector2> m_vertices;
    std::vector<Orrin::Vector2> m_uv;
    std::vector<int> m_triangles;
    std::vector<Orrin::Ref<Orrin::Transform>> m_bones;
    std::vector<Orrin::BoneWeight> m_weights;
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    bool m_meshDirty = true;
    Orrin::Ref<Orrin::SkinnedMeshRenderer> m_renderer;
    Orrin::Shared<Orrin::Mesh> m_mesh;
};
