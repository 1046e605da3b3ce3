#pragma once
// The toolkit's drop-down that also tells listeners when its option list opens (true, before
// the list's blocker exists) and closes (false, after the blocker is gone).
#include "base/EngineEvent.h"
#include "base/Handle.h"
#include "host/ui/Dropdown.h"

namespace Dorva {

class UIDropDown : public Orrin::Dropdown {
    ORRIN_OBJECT(UIDropDown, Orrin::Dropdown)
public:
    class CustomEvent : public Orrin::EngineEvent<bool> {};

    UIDropDown();

    CustomEvent* onShowChanged() const { return m_onShowChanged.TryGet(); }
    /// Listeners then come from `event`, which the drop-down keeps alive. Throws
    /// `ArgumentNull` for none.
    void setOnShowChanged(CustomEvent* event);

protected:
    Orrin::SceneObject& CreateBlocker(Orrin::Canvas& rootCanvas) override;
    void DestroyBlocker(Orrin::SceneObject& blocker) override;

private:
    Orrin::Shared<CustomEvent> m_onShowChanged;
};

}  // namespace Dorva
