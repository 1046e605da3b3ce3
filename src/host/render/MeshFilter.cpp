#include "host/render/MeshFilter.h"

#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(MeshFilter, "Orrin.MeshFilter")

void MeshFilter::Describe(Fields<MeshFilter>& fields) {
    // A copy shares the mesh until it asks for its own.
    fields.Add("sharedMesh", &MeshFilter::m_mesh);
}

Shared<Mesh> MeshFilter::mesh() {
    if (m_mesh && !m_owned) {
        m_mesh = Mesh::Copy(*m_mesh);
        m_owned = true;
    }
    return m_mesh;
}

}  // namespace Orrin
