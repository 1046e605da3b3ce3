#pragma once
// Hands every event its object receives to the callbacks listed for that kind of event, so that
// scripts can react to any event without a component of their own.
#include "base/EngineEvent.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Orrin {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ORRIN_OBJECT(EventTrigger, UIBehaviour)
public:
    /// Raised with the event's data, which lives only for the call.
    class TriggerEvent : public EngineEvent<BaseEventData*> {};
    /// One kind of event and what it raises. Shared, so that a script may keep an entry it
    /// made and still add listeners after handing it over.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    EventTrigger() = default;

    /// Null entries are passed over.
    std::vector<std::shared_ptr<Entry>>& triggers() { return m_triggers; }

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Run(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(BaseEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
    void OnMove(AxisEventData& e) override { Run(EventTriggerType::Move, e); }
    void OnSubmit(BaseEventData& e) override { Run(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Run(EventTriggerType::Cancel, e); }

protected:
    /// Raises every entry of the kind, in list order.
    void Run(EventTriggerType id, BaseEventData& data);

private:
    std::vector<std::shared_ptr<Entry>> m_triggers;
};

}  // namespace Orrin
