/*
 * Lets the base slider handle each press or release first, so the callbacks run after the slider's
 * own response.
 */
#include "ui/widgets/buttons/UISlider.h"

#include "host/object/Fields.h"

ORRIN_DEFINE_TYPE(UISlider, "UISlider")

void UISlider::OnPointerDown(Orrin::PointerEventData& eventData) {
    Slider::OnPointerDown(eventData);
    PointerDownCB();
}

void UISlider::OnPointerUp(Orrin::PointerEventData& eventData) {
    Slider::OnPointerUp(eventData);
    PointerUpCB();
}
