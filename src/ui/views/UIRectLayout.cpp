/*
 * Multiplies the object's own scale by the adaptation factor: at 0.8 a scale of (2, 1, 1) becomes
 * (1.6, 0.8, 0).
 */
#include "ui/views/UIRectLayout.h"

#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "ui/views/UIViewRoot.h"

ORRIN_DEFINE_TYPE(UIRectLayout, "UIRectLayout")

void UIRectLayout::Awake() {
    float factor = Dorva::UIViewRoot::adaptationSize();
    if (factor != 1.0f) {
        Orrin::Vector3 scale = transform().localScale();
        transform().setLocalScale({scale.x * factor, scale.y * factor, 0});
    }
}
