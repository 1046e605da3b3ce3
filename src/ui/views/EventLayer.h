#pragma once
// The click blocker: a full-screen target below the view it serves. A click on it closes a
// popup and goes back; below any other view it only swallows the click.
#include "ui/views/Layer.h"

namespace Dorva {

class EventLayer final : public Layer {
    ORRIN_OBJECT(EventLayer, Layer)
public:
    EventLayer() = default;
    void Awake() override;

private:
    void OnBlockerClick();
};

}  // namespace Dorva
