/*
 * Adds up the triangles and vertices of the static and skinned meshes under a copied template, and
 * offers the two per-mesh counts as static helpers that EffectData uses as well.
 */
#include "presentation/effects/CountMeshFilterData.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/SkinnedMeshRenderer.h"

#include <vector>

namespace Dorva {

ORRIN_DEFINE_TYPE(CountMeshFilterData, "CountMeshFilterData")

void CountMeshFilterData::Describe(Orrin::Fields<CountMeshFilterData>& fields) {
    fields.Add("m_res", &CountMeshFilterData::m_res);
}

std::int32_t CountMeshFilterData::GetMeshTrisCount(const Orrin::Mesh* mesh) {
    // The triangle list holds three indices per triangle, so 36 indices give 12 triangles.
    return mesh ? static_cast<std::int32_t>(mesh->triangles().size() / 3) : 0;
}

std::int32_t CountMeshFilterData::GetMeshVertexCount(const Orrin::Mesh* mesh) {
    return mesh ? mesh->vertexCount() : 0;
}

void CountMeshFilterData::Start() {
    Orrin::SceneObject* res = m_res.TryGet();
    // Without a template, both totals keep their earlier values.
    if (res == nullptr) {
        return;
    }
    Orrin::SceneObject& copy = Orrin::SceneObject::Copy(*res);
    m_trisNumber = 0;
    m_vertexCountr = 0;
    std::vector<Orrin::MeshFilter*> filters;
    copy.GetComponentsInChildren(filters, true);
    // Each filter adds its mesh in full, so two filters sharing a mesh of 12 triangles add 24. The
    // skinned renderers are added to the same totals below.
    for (Orrin::MeshFilter* filter : filters) {
        m_trisNumber += GetMeshTrisCount(filter->sharedMesh().TryGet());
        m_vertexCountr += GetMeshVertexCount(filter->sharedMesh().TryGet());
    }
    std::vector<Orrin::SkinnedMeshRenderer*> skinned;
    copy.GetComponentsInChildren(skinned, true);
    for (Orrin::SkinnedMeshRenderer* renderer : skinned) {
        m_trisNumber += GetMeshTrisCount(renderer->sharedMesh().TryGet());
        m_vertexCountr += GetMeshVertexCount(renderer->sharedMesh().TryGet());
    }
}

}  // namespace Dorva
