#pragma once
// The click area of the tutorial mask: press, release and click go on to the control below that
// carries the tag "Guide" (other hits are skipped), and a click then ends the mask's step as
// done, whether or not such a control was found.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

namespace Orrin {
template <class T>
class Fields;
}

class GuideMask;

namespace Dorva {
enum class PointerStage;
}

class EventRelay : public Orrin::ScriptComponent,
                   public Orrin::IPointerDownHandler,
                   public Orrin::IPointerUpHandler,
                   public Orrin::IPointerClickHandler {
    ORRIN_OBJECT(EventRelay, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<EventRelay>& fields);

    Orrin::Ref<GuideMask> guideMask;

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;
    void OnPointerClick(Orrin::PointerEventData& eventData) override;

private:
    void Pass(Orrin::PointerEventData& eventData, Dorva::PointerStage stage);
};
