#pragma once
// The toolkit's slider, telling scripts when it is pressed and released.
#include "base/Callback.h"
#include "host/ui/Slider.h"

class UISlider : public Orrin::Slider {
    ORRIN_OBJECT(UISlider, Orrin::Slider)
public:
    Orrin::Action PointerDownCB;
    Orrin::Action PointerUpCB;

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;
};
