/*
 * Left clicks and submits both go through `Press`, which invokes `m_onClick` only while the button
 * is active and interactable.
 */
#include "host/ui/Button.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Button, "Orrin.UI.Button")

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) {
        m_onClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because a click callback may just have disabled the button.
    if (isActiveAndEnabled() && IsInteractable()) {
        DoStateTransition(SelectionState::Pressed, false);
    }
}

}  // namespace Orrin
