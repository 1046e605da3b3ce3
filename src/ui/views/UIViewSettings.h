#pragma once
// The settings a view template carries on its root: its authored style, how it is hidden, and
// the sorting of its canvas as it was when the view woke.
#include "host/object/Component.h"
#include "ui/views/InvisibleMode.h"
#include "ui/views/UIStyle.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UIViewSettings final : public Orrin::Component {
    ORRIN_OBJECT(UIViewSettings, Orrin::Component)
public:
    static void Describe(Orrin::Fields<UIViewSettings>& fields);
    UIViewSettings() = default;

    /// Authored; each open overwrites it with the view's effective style.
    UIStyle m_Style;
    /// With it, `invisibleMode` and `invisibleLayer` replace the root's for this view.
    bool overrideMode = false;
    InvisibleMode invisibleMode = InvisibleMode::SetActive;
    int invisibleLayer = 0;
    /// `m_Style` as it was at wake: the style of an open that passes none.
    UIStyle m_RuntimeStyle;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Awake() override;
};

}  // namespace Dorva
