/*
 * Turns changes of a mask into a notice to the canvas above it, and filters pointer hits by the
 * mask's rectangle. Enabling, disabling and switching the visibility of the graphic all go through
 * one notification.
 */
#include "host/ui/Mask.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"
#include "host/ui/MaskUtilities.h"
#include "host/ui/RectTransformUtility.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Mask, "Orrin.UI.Mask")

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("showMaskGraphic", &Mask::m_showMaskGraphic);
}

Graphic* Mask::graphic() const {
    return sceneObject().GetComponent<Graphic>();
}

// Looks the graphic up at each call, so a graphic removed or disabled later turns masking off
// without a notice to this class.
bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

void Mask::setShowMaskGraphic(bool show) {
    if (show != m_showMaskGraphic) {
        m_showMaskGraphic = show;
        Changed();
    }
}

void Mask::Changed() {
    MaskUtilities::NotifyStencilStateChanged(*this);
}

void Mask::OnEnable() {
    Changed();
}

void Mask::OnDisable() {
    Changed();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    // A mask that is not masking must not block hits.
    if (!MaskEnabled()) {
        return true;
    }
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                              eventCamera);
}

}  // namespace Orrin
