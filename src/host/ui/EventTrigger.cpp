#include "host/ui/EventTrigger.h"

#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(EventTrigger, "Orrin.EventSystems.EventTrigger")

void EventTrigger::Run(EventTriggerType id, BaseEventData& data) {
    // The list may change under a callback: walk by index and hold each entry while it runs.
    for (std::size_t i = 0; i < m_triggers.size(); ++i) {
        std::shared_ptr<Entry> entry = m_triggers[i];
        if (entry && entry->eventID == id) {
            entry->callback.Invoke(&data);
        }
    }
}

}  // namespace Orrin
