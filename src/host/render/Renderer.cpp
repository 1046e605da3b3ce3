/*
 * Holds what renderers have in common: the list of enabled ones, their material slots, sorting,
 * bounds and visibility. OnEnable and Deactivated keep the shared list in step, guarded by
 * m_listed. The slots in m_materials are paired by index with flags in m_owned, which say whether
 * a slot's material belongs to this renderer alone; material() and materials() copy a shared one
 * on first access. Sorting values and the hook scan are cached and refreshed when their keys
 * change.
 */
#include "host/render/Renderer.h"
#include "host/render/WorldMatrix.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/render/Mesh.h"
#include "host/render/SortingLayer.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Renderer, "Orrin.Renderer")

void Renderer::Describe(Fields<Renderer>& fields) {
    // A copy or a read shares the materials; it makes its own instances on first use.
    fields.Add("sharedMaterials", &Renderer::m_materials)
        .Add("sortingLayerID", &Renderer::m_sortingLayerId)
        .Add("sortingOrder", &Renderer::m_sortingOrder);
}

// The index must lie within m_materials. The flags are grown first because the sharedMaterials
// field reaches m_materials directly and can leave m_owned shorter.
void Renderer::SetOwned(std::size_t i, bool owned) {
    if (m_owned.size() < m_materials.size()) {
        m_owned.resize(m_materials.size(), false);
    }
    m_owned[i] = owned;
}

namespace {
struct RendererList {
    std::vector<Renderer*> renderers;
};
}  // namespace

Renderer::~Renderer() {
    if (m_listed) {
        // Find may give null, and then there is no list left to leave.
        if (auto* list = Services::Find<RendererList>()) {
            std::erase(list->renderers, this);
        }
    }
}

// This is the live list: enabling or disabling a renderer while walking it invalidates the
// iterators.
const std::vector<Renderer*>& Renderer::All() {
    return Services::Get<RendererList>().renderers;
}

void Renderer::OnEnable() {
    if (!m_listed) {
        Services::Get<RendererList>().renderers.push_back(this);
        m_listed = true;
    }
}

void Renderer::Deactivated() {
    if (m_listed) {
        std::erase(Services::Get<RendererList>().renderers, this);
        m_listed = false;
    }
    if (m_visible) {
        // Visibility is dropped here without calling OnBecameInvisible. Once enabled and seen
        // again, the renderer counts as newly visible.
        m_visible = false;
        m_seenFrame = 0;
    }
}

void Renderer::setSortingLayerID(int id) {
    m_sortingLayerId = id;
    // Makes the cached value stale, so that the next sortingLayerValue() looks up the new id. This
    // relies on SortingLayer::version() not being 0.
    m_sortingLayersVersion = 0;
}

int Renderer::sortingLayerValue() {
    if (m_sortingLayersVersion != SortingLayer::version()) {
        m_sortingLayerValue = SortingLayer::GetLayerValueFromID(m_sortingLayerId);
        m_sortingLayersVersion = SortingLayer::version();
    }
    return m_sortingLayerValue;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(m_sortingLayerId);
}

void Renderer::setSortingLayerName(std::string_view name) {
    setSortingLayerID(SortingLayer::NameToID(name));
}

void Renderer::setSharedMaterials(std::vector<Shared<Material>> materials) {
    m_materials = std::move(materials);
    // No slot counts as owned after this, so the next material() copies instead of changing a
    // material others share.
    m_owned.assign(m_materials.size(), false);
}

Shared<Material> Renderer::sharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials[0];
}

void Renderer::setSharedMaterial(const Shared<Material>& material) {
    if (m_materials.empty()) {
        m_materials.push_back(material);
    } else {
        m_materials[0] = material;
    }
    SetOwned(0, false);
}

Shared<Material> Renderer::material() {
    if (m_materials.empty() || !m_materials[0]) {
        return nullptr;
    }
    // The first call replaces a shared "Brick" with a copy named "Brick (Instance)"; later calls
    // find the slot owned and return that same copy.
    if (!Owned(0)) {
        auto copy = Material::Create(*m_materials[0]);
        copy->setName(m_materials[0]->name() + " (Instance)");
        m_materials[0] = copy;
        SetOwned(0, true);
    }
    return m_materials[0];
}

void Renderer::setMaterial(const Shared<Material>& material) {
    setSharedMaterial(material);
    // Must follow setSharedMaterial, which clears the flag. As the slot is now owned, material()
    // returns the given material itself, not a copy.
    SetOwned(0, true);
}

std::vector<Shared<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        if (m_materials[i] && !Owned(i)) {
            auto copy = Material::Create(*m_materials[i]);
            copy->setName(m_materials[i]->name() + " (Instance)");
            m_materials[i] = copy;
            SetOwned(i, true);
        }
    }
    // The list is returned by value: changing a material in it affects this renderer, replacing an
    // entry does not.
    return m_materials;
}

glm::mat4 Renderer::DrawnMatrix() const {
    return WorldMatrix(transform());
}

Bounds Renderer::LocalBounds() {
    Mesh* mesh = DrawnMesh();
    return mesh ? mesh->bounds() : Bounds{};
}

// The result is an axis-aligned box in world space. The centre takes the translation, the extents
// do not: a unit cube turned 45 degrees about Y has x extent 0.707 * 0.5 + 0.707 * 0.5, about
// 0.707.
Bounds Renderer::bounds() const {
    Bounds local = const_cast<Renderer*>(this)->LocalBounds();
    glm::mat4 m = DrawnMatrix();
    Vector3 c = local.center;
    Vector3 e = local.extents;
    glm::vec4 center = m * glm::vec4(c.x, c.y, c.z, 1.0f);
    // The extents of a transformed box: the absolute matrix applied to the extents.
    Vector3 extents{
        std::abs(m[0][0]) * e.x + std::abs(m[1][0]) * e.y + std::abs(m[2][0]) * e.z,
        std::abs(m[0][1]) * e.x + std::abs(m[1][1]) * e.y + std::abs(m[2][1]) * e.z,
        std::abs(m[0][2]) * e.x + std::abs(m[1][2]) * e.y + std::abs(m[2][2]) * e.z,
    };
    return {{center.x, center.y, center.z}, extents};
}

bool Renderer::HasWillRenderHooks() {
    const auto& components = sceneObject().components();
    const Component* last = components.empty() ? nullptr : components.back();
    // The casts run again only when the component count or the last component differs from the
    // previous scan; m_scannedLast is compared, never dereferenced.
    if (components.size() != m_scannedComponents || last != m_scannedLast) {
        m_scannedComponents = components.size();
        m_scannedLast = last;
        m_hasWillRenderHooks = std::any_of(components.begin(), components.end(), [](Component* c) {
            return dynamic_cast<WillRenderHook*>(c) != nullptr;
        });
    }
    return m_hasWillRenderHooks;
}

// Calls the hooks only on a change. With m_seenFrame at 7, settling frame 7 makes the renderer
// visible, and settling frame 8 with no new sighting makes it invisible.
void Renderer::SettleVisibility(std::uint64_t frame) {
    bool seen = m_seenFrame == frame;
    if (seen == m_visible) {
        return;
    }
    m_visible = seen;
    // The hooks may change the object's components; walk a copy of the list.
    std::vector<Component*> components = sceneObject().components();
    for (Component* component : components) {
        // A hook called earlier in this loop may have destroyed a component that is still in the
        // copy.
        if (!component->alive()) {
            continue;
        }
        World::Current().Guard(component, [&] {
            seen ? component->OnBecameVisible() : component->OnBecameInvisible();
        });
    }
}

}  // namespace Orrin
