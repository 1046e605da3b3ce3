#include "host/ui/RectMask2D.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(RectMask2D, "Orrin.UI.RectMask2D")

void RectMask2D::Describe(Fields<RectMask2D>& fields) {
    fields.Add("padding", &RectMask2D::m_padding);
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
    r = Rect::MinMaxRect(r.xMin() + m_padding.x, r.yMin() + m_padding.y, r.xMax() - m_padding.z,
                         r.yMax() - m_padding.w);
    Vector3 corners[4] = {{r.xMin(), r.yMin(), 0},
                          {r.xMin(), r.yMax(), 0},
                          {r.xMax(), r.yMax(), 0},
                          {r.xMax(), r.yMin(), 0}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = canvas.InverseTransformPoint(transform().TransformPoint(corners[i]));
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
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
