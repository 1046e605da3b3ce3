#pragma once
// An invisible pointer target: a graphic with an empty mesh. It draws nothing and takes hits
// over its whole rectangle.
#include "host/ui/MaskableGraphic.h"

namespace Dorva {

class UIRect final : public Orrin::MaskableGraphic {
    ORRIN_OBJECT(UIRect, Orrin::MaskableGraphic)
public:
    UIRect();
    ~UIRect() override;

protected:
    void OnPopulateMesh(Orrin::VertexHelper& helper) override { helper.Clear(); }
};

}  // namespace Dorva
