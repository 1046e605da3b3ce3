#pragma once
// An invisible target of pointer hits: a graphic with an empty mesh, so it draws nothing and
// costs no vertices, yet takes taps over its whole rectangle.
#include "host/ui/MaskableGraphic.h"

namespace Dorva {

class UIRect final : public Orrin::MaskableGraphic {
    ORRIN_OBJECT(UIRect, Orrin::MaskableGraphic)
public:
    UIRect() = default;

protected:
    void OnPopulateMesh(Orrin::VertexHelper& helper) override { helper.Clear(); }
};

}  // namespace Dorva
