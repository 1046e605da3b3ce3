#pragma once
// Clips the graphics below it to its own rectangle (less `padding`: left, bottom, right, top),
// without the stencil: the rectangle is tested per pixel, and graphics wholly outside it are
// not drawn at all. Pointer events outside it do not reach the graphics below.
//
// While enabled it is one of the host's clippers: each canvas update it works out the area it
// clips to with the rectangle masks above it (in its root canvas's space), and when that area
// moved since the last update, for whatever reason, its canvas draws again.
#include "base/math/Rect.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/Graphic.h"

#include <vector>

namespace Orrin {

template <class T>
class Fields;

class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter, public IClipper {
    ORRIN_OBJECT(RectMask2D, UIBehaviour)
public:
    static void Describe(Fields<RectMask2D>& fields);
    RectMask2D() = default;
    ~RectMask2D() override;

    Vector4 padding() const { return m_padding; }
    void setPadding(Vector4 padding);
    /// The clipping rectangle in the local space of `canvas`.
    Rect canvasRect(const Transform& canvas) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    /// The area its graphics are clipped to at the last canvas update, with the masks above it,
    /// in its root canvas's space; empty (and `clipRectValid` false) when nothing shows.
    Rect clipRect() const { return m_clipRect; }
    bool clipRectValid() const { return m_clipRectValid; }
    void PerformClipping() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { Changed(); }

private:
    void Changed();
    Vector4 m_padding;
    Rect m_clipRect;
    bool m_clipRectValid = false;
    bool m_clipped = false;  // whether m_clipRect holds an update's answer
    std::vector<RectMask2D*> m_chain;
};

}  // namespace Orrin
