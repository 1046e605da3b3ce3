#pragma once
// Placed on every control inside a group's cell: hands its clicks to the group, unless a drag
// is under way.
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

class UIGroup;
class UIGroupCell;

class UIGroupCellTrigger : public Orrin::ScriptComponent,
                           public Orrin::IPointerClickHandler,
                           public Orrin::IPointerDownHandler,
                           public Orrin::IPointerUpHandler,
                           public Orrin::IInitializePotentialDragHandler {
    ORRIN_OBJECT(UIGroupCellTrigger, Orrin::ScriptComponent)
public:
    Orrin::Ref<UIGroup> group;
    Orrin::Ref<UIGroupCell> groupCell;
    bool m_Dragging = false;

    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData&) override {}
    void OnPointerUp(Orrin::PointerEventData&) override {}
    void OnInitializePotentialDrag(Orrin::PointerEventData&) override {}
    /// Called by scrolling parents; not pointer-event handlers.
    void OnBeginDrag() { m_Dragging = true; }
    void OnEndDrag() { m_Dragging = false; }
};
