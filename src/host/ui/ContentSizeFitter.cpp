/*
 * Drives a rect's size from its layout elements or from a width-to-height ratio. Setters and the
 * enable and resize callbacks go through SetDirty, which queues a layout rebuild;
 * SetLayoutHorizontal and SetLayoutVertical then do the resizing. The ratio fitter also resizes at
 * once from SetDirty, and its m_applying flag keeps callbacks raised by its own resizing from
 * starting it again.
 */
#include "host/ui/ContentSizeFitter.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/LayoutUtility.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(ContentSizeFitter, "Orrin.UI.ContentSizeFitter")
ORRIN_DEFINE_TYPE(AspectRatioFitter, "Orrin.UI.AspectRatioFitter")

void ContentSizeFitter::setHorizontalFit(FitMode fit) {
    m_fit[0] = fit;
    SetDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode fit) {
    m_fit[1] = fit;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (alive() && sceneObject().activeInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void ContentSizeFitter::Fit(int axis) {
    if (m_fit[axis] == FitMode::Unconstrained || !isActiveAndEnabled()) {
        return;
    }
    RectTransform& rect = rectTransform();
    float size = m_fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                 : LayoutUtility::GetPreferredSize(rect, axis);
    // Writing on a real difference alone lets a settled rect rest: a resize can come back through
    // OnRectTransformDimensionsChange and queue another rebuild.
    if (rect.rect().size()[axis] != size) {
        rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

void AspectRatioFitter::setAspectMode(AspectMode mode) {
    m_mode = mode;
    SetDirty();
}

void AspectRatioFitter::setAspectRatio(float ratio) {
    // The floor keeps the division by m_ratio in Apply finite: 0 or a negative ratio becomes
    // 0.001.
    m_ratio = std::max(0.001f, ratio);
    SetDirty();
}

void AspectRatioFitter::SetDirty() {
    if (m_applying || !alive() || !sceneObject().activeInHierarchy()) {
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    Apply();
}

void AspectRatioFitter::Apply() {
    if (!isActiveAndEnabled() || m_applying) {
        return;
    }
    m_applying = true;
    RectTransform& rect = rectTransform();
    Rect r = rect.rect();
    auto* parent = dynamic_cast<RectTransform*>(rect.parent());
    switch (m_mode) {
        case AspectMode::None:
            break;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / m_ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * m_ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            if (!parent) {
                break;
            }
            Vector2 area = parent->rect().size();
            Vector2 size{area.x, area.x / m_ratio};
            bool fit = m_mode == AspectMode::FitInParent;
            // With a 200 by 100 parent and ratio 1, the width gives 200 by 200. That is too tall
            // to fit, so FitInParent switches to 100 by 100, while EnvelopeParent keeps 200 by
            // 200.
            if ((size.y > area.y) == fit) {
                size = {area.y * m_ratio, area.y};
            }
            rect.setAnchorMin({0, 0});
            rect.setAnchorMax({1, 1});
            rect.setAnchoredPosition({0, 0});
            // With the anchors on the parent's corners, sizeDelta is the difference from the
            // parent's size: 100 by 100 in 200 by 100 is stored as (-100, 0).
            rect.setSizeDelta(size - area);
            break;
        }
    }
    m_applying = false;
}

}  // namespace Orrin
