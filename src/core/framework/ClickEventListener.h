#pragma once
// Hands the clicks on its scene object to `onClick`, with the object.
#include "base/Callback.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

namespace Dorva {

class ClickEventListener : public Orrin::ScriptComponent, public Orrin::IPointerClickHandler {
    ORRIN_OBJECT(ClickEventListener, Orrin::ScriptComponent)
public:
    struct VoidDelegate : Orrin::Callback<VoidDelegate, void(Orrin::SceneObject& go)> {
        using Callback::Callback;
    };

    /// The object's listener, added when it has none.
    static ClickEventListener& Get(Orrin::SceneObject& go);

    Orrin::Event<VoidDelegate> onClick;

    void OnPointerClick(Orrin::PointerEventData& eventData) override;
};

}  // namespace Dorva
