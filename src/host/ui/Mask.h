#pragma once
// Shows the children of its object only where the object's graphic is drawn, through the
// stencil buffer; masks nest. Without `showMaskGraphic` the graphic itself is not seen. Pointer
// events outside the graphic's rectangle do not reach the children. A graphic whose shader sets
// the stencil itself masks its children the same way and also leaves the stencil's top bit set
// where it is drawn (inside the masks around it), after the canvas is drawn, so renderers drawn
// later (clipped effects) can test it; ordinary masks drawn after it are not disturbed.
#include "host/ui/Graphic.h"

namespace Orrin {

template <class T>
class Fields;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
    ORRIN_OBJECT(Mask, UIBehaviour)
public:
    static void Describe(Fields<Mask>& fields);
    Mask() = default;

    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void setShowMaskGraphic(bool show);
    /// The graphic on the same object, or null.
    Graphic* graphic() const;
    /// On, and with a graphic to mask with.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    bool m_showMaskGraphic = true;
};

}  // namespace Orrin
