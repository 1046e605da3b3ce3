/*
 * Keeps a rectangle mask's clip area up to date and answers pointer tests against the same padded
 * rectangle. While enabled the mask sits in the clipper registry, whose updates run
 * PerformClipping; that stores the area shared with the masks above and dirties the canvas when it
 * differs from the last one.
 */
#include "host/ui/RectMask2D.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"
#include "host/ui/Clipping.h"
#include "host/ui/MaskUtilities.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/RectangularVertexClipper.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(RectMask2D, "Orrin.UI.RectMask2D")

void RectMask2D::Describe(Fields<RectMask2D>& fields) {
    fields.Add("padding", &RectMask2D::m_padding);
}

RectMask2D::~RectMask2D() {
    // The registry was handed this object by reference, so it must be out of there before the
    // object goes.
    CanvasUpdateRegistry::UnregisterClipper(*this);
}

void RectMask2D::OnEnable() {
    CanvasUpdateRegistry::RegisterClipper(*this);
    // Makes the next PerformClipping store its answer without dirtying the canvas again, since the
    // call below has already done so.
    m_clipped = false;
    Changed();
}

void RectMask2D::OnDisable() {
    CanvasUpdateRegistry::UnregisterClipper(*this);
    m_clipped = false;
    m_clipRect = Rect{};
    m_clipRectValid = false;
    Changed();
}

void RectMask2D::PerformClipping() {
    // The chain is kept between updates, so that clipping an unchanged canvas allocates nothing.
    MaskUtilities::GetRectMasksForClip(*this, m_chain);
    bool valid = false;
    Rect area = Clipping::FindCullAndClipWorldRect(m_chain, valid);
    bool moved = !m_clipped || valid != m_clipRectValid || area.x != m_clipRect.x ||
                 area.y != m_clipRect.y || area.width != m_clipRect.width ||
                 area.height != m_clipRect.height;
    m_clipRect = area;
    m_clipRectValid = valid;
    // The first pass after enabling has no earlier answer to compare with, so it only records one.
    if (moved && m_clipped) {
        Changed();
    }
    m_clipped = true;
}

void RectMask2D::setPadding(Vector4 padding) {
    m_padding = padding;
    Changed();
}

void RectMask2D::Changed() {
    if (auto* canvas =
            static_cast<Canvas*>(sceneObject().GetComponentInParent(Canvas::StaticType()))) {
        canvas->MarkDirty();
    }
}

Rect RectMask2D::canvasRect(const Transform& canvas) const {
    Rect r = rectTransform().rect();
    // Positive padding moves each edge inwards and negative padding moves it outwards.
    // IsRaycastLocationValid must inset the same way, or clicks and pixels would disagree.
    r = Rect::MinMaxRect(r.xMin() + m_padding.x, r.yMin() + m_padding.y, r.xMax() - m_padding.z,
                         r.yMax() - m_padding.w);
    return RectangularVertexClipper::GetCanvasRect(transform(), r, canvas);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                  eventCamera, local)) {
        return false;
    }
    Rect r = rectTransform().rect();
    r = Rect::MinMaxRect(r.xMin() + m_padding.x, r.yMin() + m_padding.y, r.xMax() - m_padding.z,
                         r.yMax() - m_padding.w);
    return r.Contains(local);
}

}  // namespace Orrin
