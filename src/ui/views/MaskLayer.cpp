/*
 * Adds its own image on waking and tints it on each Show with the mask colour from the entity's
 * style.
 */
#include "ui/views/MaskLayer.h"

#include "host/object/Fields.h"
#include "host/ui/Image.h"

ORRIN_DEFINE_TYPE(Dorva::MaskLayer, "Dorva.UIViewRoot.MaskLayer")

namespace Dorva {

void MaskLayer::Awake() {
    sceneObject().setName("__UI_MASK_LAYER__");
    auto& image = sceneObject().AddComponent<Orrin::Image>();
    image.setRaycastTarget(false);
    m_Image = Orrin::Ref<Orrin::Image>(&image);
}

Orrin::Image* MaskLayer::image() const {
    return m_Image.TryGet();
}

void MaskLayer::Show(const UIViewRoot::EntityPtr& entity) {
    Layer::Show(entity);
    // With no image, entity or style the former colour stays, though the base Show has already
    // run.
    if (Orrin::Image* shown = m_Image.TryGet(); shown && entity && entity->style) {
        shown->setColor(entity->style->maskColor);
    }
}

}  // namespace Dorva
