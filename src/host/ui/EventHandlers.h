/*
 * Declares one small abstract class per UI event, so that a component opts in to an event by
 * inheriting its interface and overriding one method. The data type in that method's signature
 * tells what the event carries.
 */
#pragma once
// The events a component can take, each an interface: a component that implements one receives
// that event when its object is the target. Handlers are called through `ExecuteEvents`.
#include "host/ui/PointerEventData.h"

namespace Orrin {

// The destructor is protected and not virtual, so a component can be called through one of these
// interfaces but not deleted through it.
#define ORRIN_EVENT_HANDLER(Interface, Method, Data) \
    class Interface {                                \
    public:                                          \
        virtual void Method(Data& eventData) = 0;    \
                                                     \
    protected:                                       \
        ~Interface() = default;                      \
    };

// Expands to a class IPointerEnterHandler whose pure virtual OnPointerEnter takes a
// PointerEventData&. Move events take AxisEventData instead, while selection, submit and cancel
// take BaseEventData.
ORRIN_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ORRIN_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
ORRIN_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ORRIN_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ORRIN_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
ORRIN_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
ORRIN_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ORRIN_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
ORRIN_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
ORRIN_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
ORRIN_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
ORRIN_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
ORRIN_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ORRIN_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
ORRIN_EVENT_HANDLER(IMoveHandler, OnMove, AxisEventData)
ORRIN_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
ORRIN_EVENT_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef ORRIN_EVENT_HANDLER

}  // namespace Orrin
