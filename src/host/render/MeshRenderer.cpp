/*
 * Finds the mesh to draw through the filter on the same object, repeating the lookup until a
 * filter turns up and then keeping it.
 */
#include "host/render/MeshRenderer.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(MeshRenderer, "Orrin.MeshRenderer")

Mesh* MeshRenderer::DrawnMesh() {
    if (!m_filter) {
        m_filter = Ref<MeshFilter>(sceneObject().GetComponent<MeshFilter>());
        if (!m_filter) {
            return nullptr;
        }
    }
    return m_filter->sharedMesh().TryGet();
}

}  // namespace Orrin
