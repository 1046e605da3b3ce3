#pragma once
// A control that raises `onClick` when it is clicked (pressed and released over it) or
// submitted while interactable.
#include "base/EngineEvent.h"
#include "host/ui/Selectable.h"

namespace Orrin {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ORRIN_OBJECT(Button, Selectable)
public:
    /// Raised on every click or submit.
    class ButtonClickedEvent : public EngineEvent<> {};

    Button() = default;

    ButtonClickedEvent& onClick() { return m_onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    ButtonClickedEvent m_onClick;
};

}  // namespace Orrin
