#pragma once
// Holds the mesh that the mesh renderer on the same object draws.
#include "host/object/Component.h"
#include "host/render/Mesh.h"

namespace Orrin {

template <class T>
class Fields;

class MeshFilter final : public Component {
    ORRIN_OBJECT(MeshFilter, Component)

public:
    MeshFilter() = default;
    static void Describe(Fields<MeshFilter>& fields);

    const Shared<Mesh>& sharedMesh() const { return m_mesh; }
    void setSharedMesh(const Shared<Mesh>& mesh) {
        m_mesh = mesh;
        m_owned = false;
    }
    /// This filter's own copy of its mesh, made on first use.
    Shared<Mesh> mesh();
    void setMesh(const Shared<Mesh>& mesh) {
        m_mesh = mesh;
        m_owned = true;
    }

private:
    Shared<Mesh> m_mesh;
    bool m_owned = false;
};

}  // namespace Orrin
