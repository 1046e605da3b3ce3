#pragma once
// Lets the pointer through an overlay: press, release and click go on to whatever lies directly
// below it (bubbling up that object's parents), and a click then raises `OnClose`, so that a
// popup can close itself on a tap that also reaches the control under it.
#include "base/Callback.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

namespace Orrin {
template <class T>
class Fields;
}

class EventPenetrate : public Orrin::ScriptComponent,
                       public Orrin::IPointerDownHandler,
                       public Orrin::IPointerUpHandler,
                       public Orrin::IPointerClickHandler {
    ORRIN_OBJECT(EventPenetrate, Orrin::ScriptComponent)
public:
    struct VoidDelegate : Orrin::Callback<VoidDelegate, void()> {
        using Callback::Callback;
    };
    static void Describe(Orrin::Fields<EventPenetrate>& fields);

    Orrin::Event<VoidDelegate> OnClose;

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;
    /// Raises `OnClose` after passing the click, whether or not anything below took it.
    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    /// Raises `OnClose` alone.
    void SendCloseEvent();
};
