#pragma once
// A graphic that masks and clipping rectangles above it apply to, unless `maskable` is off.
// Clipped away wholly, it is not drawn, and `onCullStateChanged` tells its listeners once every
// canvas has batched.
#include "base/EngineEvent.h"
#include "host/ui/Graphic.h"

namespace Orrin {

template <class T>
class Fields;

class MaskableGraphic : public Graphic {
    ORRIN_OBJECT(MaskableGraphic, Graphic)
public:
    static void Describe(Fields<MaskableGraphic>& fields);
    bool maskable() const { return m_maskable; }
    void setMaskable(bool maskable);

    /// Raised with true when its clipping hides it wholly, with false when it shows again.
    class CullStateChangedEvent : public EngineEvent<bool> {};
    CullStateChangedEvent& onCullStateChanged() { return m_onCullStateChanged; }
    /// Wholly outside the clipping rectangle above it when its canvas last batched.
    bool culled() const { return m_culled; }
    /// Set by its canvas while batching, which raises the event afterwards.
    void setCulled(bool culled) { m_culled = culled; }

protected:
    MaskableGraphic() = default;

private:
    bool m_maskable = true;
    bool m_culled = false;
    CullStateChangedEvent m_onCullStateChanged;
};

}  // namespace Orrin
