#pragma once
// Draws the mesh of the mesh filter on the same object with its materials, one per sub-mesh.
#include "host/render/MeshFilter.h"
#include "host/render/Renderer.h"

namespace Orrin {

class MeshRenderer final : public Renderer {
    ORRIN_OBJECT(MeshRenderer, Renderer)

public:
    MeshRenderer() = default;
    Mesh* DrawnMesh() override;

private:
    Ref<MeshFilter> m_filter;
};

}  // namespace Orrin
