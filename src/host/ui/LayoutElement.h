#pragma once
// Overrides the sizes an object asks of its layout group: each value of 0 or more replaces the
// one its other elements give (its priority is 1), -1 leaves them. With `ignoreLayout` the
// group leaves the object where it is.
#include "base/math/Vector.h"
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/UIBehaviour.h"

namespace Orrin {

template <class T>
class Fields;

class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ORRIN_OBJECT(LayoutElement, UIBehaviour)
public:
    static void Describe(Fields<LayoutElement>& fields);
    LayoutElement() = default;

    bool ignoreLayout() const override { return m_ignore; }
    void setIgnoreLayout(bool ignore);
    float minWidth() const override { return m_min.x; }
    void setMinWidth(float v) { Set(m_min.x, v); }
    float minHeight() const override { return m_min.y; }
    void setMinHeight(float v) { Set(m_min.y, v); }
    float preferredWidth() const override { return m_preferred.x; }
    void setPreferredWidth(float v) { Set(m_preferred.x, v); }
    float preferredHeight() const override { return m_preferred.y; }
    void setPreferredHeight(float v) { Set(m_preferred.y, v); }
    float flexibleWidth() const override { return m_flexible.x; }
    void setFlexibleWidth(float v) { Set(m_flexible.x, v); }
    float flexibleHeight() const override { return m_flexible.y; }
    void setFlexibleHeight(float v) { Set(m_flexible.y, v); }
    int layoutPriority() const override { return m_priority; }
    void setLayoutPriority(int priority);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }

private:
    void Set(float& field, float value);
    void Dirty();

    bool m_ignore = false;
    Vector2 m_min{-1, -1};
    Vector2 m_preferred{-1, -1};
    Vector2 m_flexible{-1, -1};
    int m_priority = 1;
};

}  // namespace Orrin
