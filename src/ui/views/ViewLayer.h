#pragma once
// The placeholder shown while a view's template loads.
#include "ui/views/Layer.h"

namespace Dorva {

class ViewLayer final : public Layer {
    ORRIN_OBJECT(ViewLayer, Layer)
public:
    ViewLayer() = default;
    void Awake() override { sceneObject().setName("View Opening"); }
};

}  // namespace Dorva
