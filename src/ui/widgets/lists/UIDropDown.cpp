/*
 * Raises the show event around the base drop-down's blocker: with true just before it is made,
 * with false just after it is destroyed.
 */
#include "ui/widgets/lists/UIDropDown.h"

#include "base/Error.h"
#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIDropDown, "Dorva.UIDropDown")

UIDropDown::UIDropDown() : m_onShowChanged(new CustomEvent()) {}

void UIDropDown::setOnShowChanged(CustomEvent* event) {
    if (event == nullptr) {
        Orrin::ThrowArgumentNull("onShowChanged");
    }
    m_onShowChanged = Orrin::Shared<CustomEvent>(event);
}

Orrin::SceneObject& UIDropDown::CreateBlocker(Orrin::Canvas& rootCanvas) {
    // The local reference keeps the event alive through the call, even if a listener installs
    // another with `setOnShowChanged`.
    Orrin::Shared<CustomEvent> event = m_onShowChanged;
    if (CustomEvent* e = event.TryGet()) {
        e->Invoke(true);
    }
    return Dropdown::CreateBlocker(rootCanvas);
}

void UIDropDown::DestroyBlocker(Orrin::SceneObject& blocker) {
    Dropdown::DestroyBlocker(blocker);
    Orrin::Shared<CustomEvent> event = m_onShowChanged;
    if (CustomEvent* e = event.TryGet()) {
        e->Invoke(false);
    }
}

}  // namespace Dorva
