#pragma once
// Clips the graphics below it to its own rectangle (less `padding`: left, bottom, right, top),
// without the stencil: the rectangle is tested per pixel, and graphics wholly outside it are
// not drawn at all. Pointer events outside it do not reach the graphics below.
#include "base/math/Rect.h"
#include "host/ui/Graphic.h"

namespace Orrin {

template <class T>
class Fields;

class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter {
    ORRIN_OBJECT(RectMask2D, UIBehaviour)
public:
    static void Describe(Fields<RectMask2D>& fields);
    RectMask2D() = default;

    Vector4 padding() const { return m_padding; }
    void setPadding(Vector4 padding);
    /// The clipping rectangle in the local space of `canvas`.
    Rect canvasRect(const Transform& canvas) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void OnRectTransformDimensionsChange() override { Changed(); }

private:
    void Changed();
    Vector4 m_padding;
};

}  // namespace Orrin
