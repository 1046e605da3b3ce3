#pragma once
// A vertical two-colour gradient over a graphic's own vertices: the lowest vertices take
// `bottomColor`, the highest `topColor`, those between a blend. Vertex colours are replaced,
// not tinted. A mesh whose vertices all lie at one height takes `bottomColor`.
#include "host/ui/BaseMeshEffect.h"

namespace Dorva {

class UIGradient final : public Orrin::BaseMeshEffect {
    ORRIN_OBJECT(UIGradient, Orrin::BaseMeshEffect)
public:
    static void Describe(Orrin::Fields<UIGradient>& fields);
    UIGradient();
    ~UIGradient() override;

    Orrin::Color topColor = Orrin::Color::White();
    Orrin::Color bottomColor = Orrin::Color::Black();

    /// Makes the graphic build its mesh again with the present colours.
    void Refresh() const { BaseMeshEffect::Refresh(); }
    void ModifyMesh(Orrin::VertexHelper& helper) override;
};

}  // namespace Dorva
