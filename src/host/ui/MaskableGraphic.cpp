/*
 * Registers the graphic's `maskable` field and marks the canvas dirty when a call really changes
 * it; setting the same value costs no redraw.
 */
#include "host/ui/MaskableGraphic.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(MaskableGraphic, "Orrin.UI.MaskableGraphic")

void MaskableGraphic::Describe(Fields<MaskableGraphic>& fields) {
    fields.Add("maskable", &MaskableGraphic::m_maskable);
}

void MaskableGraphic::setMaskable(bool maskable) {
    if (maskable != m_maskable) {
        m_maskable = maskable;
        MarkCanvasDirty();
    }
}

}  // namespace Orrin
