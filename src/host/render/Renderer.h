#pragma once
// The base of components that cameras draw: materials, sorting, visibility and world bounds.
//
// `sharedMaterials` are the assets as assigned; `material()` gives this renderer its own copy of
// the first, made at first use and used from then on. A property block overrides values for
// this renderer only. Renderers that are enabled on active objects are drawn by every camera
// whose culling mask has their object's layer.
#include "base/math/Bounds.h"
#include "host/object/Component.h"
#include "host/render/Material.h"
#include "host/render/WillRenderHook.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Mesh;

class Renderer : public Behaviour {
    ORRIN_OBJECT(Renderer, Behaviour)

public:
    ~Renderer() override;
    static void Describe(Fields<Renderer>& fields);

    const std::vector<Shared<Material>>& sharedMaterials() const { return m_materials; }
    void setSharedMaterials(std::vector<Shared<Material>> materials);
    Shared<Material> sharedMaterial() const;
    void setSharedMaterial(const Shared<Material>& material);
    /// This renderer's own copy of its first material, made on first use.
    Shared<Material> material();
    void setMaterial(const Shared<Material>& material);
    /// Own copies of every material, made on first use.
    std::vector<Shared<Material>> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    const MaterialPropertyBlock& propertyBlock() const { return m_block; }

    int sortingLayerID() const { return m_sortingLayerId; }
    void setSortingLayerID(int id);
    std::string sortingLayerName() const;
    void setSortingLayerName(std::string_view name);
    /// The layer's drawing position, kept for sorting.
    int sortingLayerValue();
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    /// Seen by some camera in the last frame that rendered.
    bool isVisible() const { return m_visible; }
    /// Bounds in world space.
    Bounds bounds() const;

    // For cameras.
    /// The mesh to draw, or null when there is nothing to draw.
    virtual Mesh* DrawnMesh() = 0;
    virtual glm::mat4 DrawnMatrix() const;
    /// The values that override the materials' for this renderer, or null.
    virtual const MaterialPropertyBlock* DrawnBlock() const {
        return m_block.isEmpty() ? nullptr : &m_block;
    }
    /// Bounds of the drawn mesh in its own space.
    virtual Bounds LocalBounds();
    /// A camera saw it during the current frame.
    void MarkSeen(std::uint64_t frame) { m_seenFrame = frame; }
    /// Whether a component on the object wants to hear before the renderer is drawn; looked
    /// for again only when the object's components change.
    bool HasWillRenderHooks();
    /// Raises the visibility hooks when visibility changed this frame.
    void SettleVisibility(std::uint64_t frame);

    /// Renderers the running host may draw, in the order they were switched on.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;
    void OnEnable() override;
    void Deactivated() override;

private:
    std::vector<Shared<Material>> m_materials;
    std::vector<bool> m_owned;  // entry i is this renderer's own copy; may be shorter
    bool Owned(std::size_t i) const { return i < m_owned.size() && m_owned[i]; }
    void SetOwned(std::size_t i, bool owned);
    MaterialPropertyBlock m_block;
    int m_sortingLayerId = 0;
    int m_sortingLayerValue = 0;
    unsigned m_sortingLayersVersion = 0;
    int m_sortingOrder = 0;
    bool m_visible = false;
    std::uint64_t m_seenFrame = 0;
    bool m_listed = false;
    std::size_t m_scannedComponents = 0;
    const Component* m_scannedLast = nullptr;
    bool m_hasWillRenderHooks = false;
};

}  // namespace Orrin
