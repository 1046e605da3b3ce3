#include "host/ui/EventTrigger.h"

#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(EventTrigger, "Orrin.EventSystems.EventTrigger")

void EventTrigger::Run(EventTriggerType id, BaseEventData& data) {
    // The list may change under a callback: walk by index and copy each event first.
    for (std::size_t i = 0; i < m_triggers.size(); ++i) {
        if (m_triggers[i].eventID == id) {
            Event<TriggerCallback> callbacks = m_triggers[i].callback;
            callbacks.Raise(data);
        }
    }
}

}  // namespace Orrin
