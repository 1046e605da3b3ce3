#pragma once
// A vertical colour gradient over the vertices of the graphic on its object: the lowest
// vertices take `bottomColor`, the highest `topColor`, and those between a blend of the two
// (8 bits a channel). The vertex colours are replaced, not multiplied. Where every vertex has
// the same height they all take `topColor`.
#include "base/math/Color.h"
#include "host/text/UIVertex.h"
#include "host/ui/BaseMeshEffect.h"

#include <vector>

namespace Orrin {
class Mesh;
}

namespace Dorva {

class UIGradient final : public Orrin::BaseMeshEffect {
    ORRIN_OBJECT(UIGradient, Orrin::BaseMeshEffect)
public:
    static void Describe(Orrin::Fields<UIGradient>& fields);
    UIGradient() = default;

    Orrin::Color topColor = Orrin::Color::White();
    Orrin::Color bottomColor = Orrin::Color::Black();

    /// Makes a text label on the object lay out again, which applies new colours; does nothing
    /// for other graphics.
    void Refresh();
    void ModifyMesh(Orrin::VertexHelper& helper) override;
    /// The same colours on a mesh's own vertices.
    void ModifyMesh(Orrin::Mesh& mesh);
    void ModifyVertices(std::vector<Orrin::UIVertex>& vertices);
};

}  // namespace Dorva
