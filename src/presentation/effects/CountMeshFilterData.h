#pragma once
// Counts the triangles and vertices of meshes, for the figures effect records carry. When it
// starts with a template to measure, it makes a copy of it (which stays) and counts its meshes.
#include "base/Handle.h"
#include "host/object/Component.h"

#include <cstdint>

namespace Orrin {
class Mesh;
class SceneObject;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class CountMeshFilterData final : public Orrin::Component {
    ORRIN_OBJECT(CountMeshFilterData, Orrin::Component)

public:
    static void Describe(Orrin::Fields<CountMeshFilterData>& fields);

    /// Triangles of a mesh (0 for none). Every mesh keeps its data here, so every mesh can be
    /// read.
    static std::int32_t GetMeshTrisCount(const Orrin::Mesh* mesh);
    static std::int32_t GetMeshVertexCount(const Orrin::Mesh* mesh);

    Orrin::Ref<Orrin::SceneObject> m_res;
    std::int32_t m_trisNumber = 0;
    std::int32_t m_vertexCountr = 0;

protected:
    void Start() override;
};

}  // namespace Dorva
