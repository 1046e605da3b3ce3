/*
 * Registers the settings component, binds its fields to their names, and at wake records the
 * authored style and the canvas sorting before later changes can hide them.
 */
#include "ui/views/UIViewSettings.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/Canvas.h"

ORRIN_DEFINE_TYPE(Dorva::UIViewSettings, "Dorva.UIViewSettings")

namespace Dorva {

void UIViewSettings::Describe(Orrin::Fields<UIViewSettings>& fields) {
    fields.Add("m_Style", &UIViewSettings::m_Style)
        .Add("overrideMode", &UIViewSettings::overrideMode)
        .Add("invisibleMode", &UIViewSettings::invisibleMode)
        .Add("invisibleLayer", &UIViewSettings::invisibleLayer)
        .Add("m_RuntimeStyle", &UIViewSettings::m_RuntimeStyle)
        .Add("sortingLayerName", &UIViewSettings::sortingLayerName)
        .Add("sortingOrder", &UIViewSettings::sortingOrder);
}

void UIViewSettings::Awake() {
    m_RuntimeStyle = m_Style;
    // Without a canvas on this object the sorting fields keep their values, "Default" and 0 unless
    // set otherwise.
    if (auto* canvas = sceneObject().GetComponent<Orrin::Canvas>()) {
        sortingLayerName = canvas->sortingLayerName();
        sortingOrder = canvas->sortingOrder();
    }
}

}  // namespace Dorva
