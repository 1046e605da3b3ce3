#pragma once
// A sprite drawn as a mesh of its own shape, optionally bent by bones, as 2D skeletal art is
// drawn. It draws through a skinned mesh renderer on its object (added when missing) and keeps a
// sorting layer and order of its own: they reach that renderer when the component wakes and
// whenever they are set, and at no other time, so an order that others give the renderer later
// (a depth component over the art) stays until the mesh's own order is set again.
//
// `vertices` are in the object's space, in world units; `uv` gives each its texture position
// within the sprite (0 to 1 across the sprite's rectangle). With no vertices the sprite's own
// rectangle is drawn. `weights`, when given, has one entry per vertex and indexes `bones`
// (authored as {"bones": [0, 1], "weights": [0.75, 0.25]}, up to four bones a vertex). The
// bones' placement when they are set, or for authored bones when the mesh is first built, is
// their rest pose; a change of colour, sprite or shape keeps it. Authored shapes and bones are
// checked as `SetShape` and `SetBones` check them; a bad one is reported and dropped.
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
class FieldType;
template <class T>
class Fields;
template <class M>
struct CustomFieldType;
template <>
struct CustomFieldType<BoneWeight> {
    static const FieldType& Get();
};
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
    void OnAfterRead() override;

private:
    void PushOrder();
    void Refresh();
    void Rebuild();
    void TakeRestPose();

    Orrin::Shared<Orrin::Sprite> m_sprite;
    Orrin::Color m_color = Orrin::Color::White();
    std::vector<Orrin::Vector2> m_vertices;
    std::vector<Orrin::Vector2> m_uv;
    std::vector<int> m_triangles;
    std::vector<Orrin::Ref<Orrin::Transform>> m_bones;
    std::vector<Orrin::BoneWeight> m_weights;
    std::vector<glm::mat4> m_bindPoses;  // empty until the rest pose is taken
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    bool m_meshDirty = true;
    Orrin::Ref<Orrin::SkinnedMeshRenderer> m_renderer;
    Orrin::Shared<Orrin::Mesh> m_mesh;
};
