#pragma once
// A graphic that masks and clipping rectangles above it apply to, unless `maskable` is off.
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

protected:
    MaskableGraphic() = default;

private:
    bool m_maskable = true;
};

}  // namespace Orrin
