/*
 * Lets scripts send UI events to scene objects. C++ picks the handler interface by template
 * argument, which a script can't supply, so a constant table turns each interface into a row of
 * plain functions and scripts pass the row's number. Registration publishes those numbers under
 * the rows' names, then adds the calls that look up a row and run it.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_ExecuteEvents.h"

#include "base/Error.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ExecuteEvents.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <array>
#include <string>

namespace Dorva {

namespace {

using Orrin::AxisEventData;
using Orrin::BaseEventData;
using Orrin::ExecuteEvents;
using Orrin::PointerEventData;
using Orrin::SceneObject;

// Scripts name a kind of event by one of the handler numbers the class table holds
// (`ExecuteEvents.pointerClickHandler`) and pass event data of the kind it takes.
struct Handler {
    // Property name under which scripts read this row's number.
    const char* name;
    bool (*execute)(SceneObject* target, BaseEventData& data);
    // Starts from the root given and returns the scene object that ExecuteHierarchy reports.
    SceneObject* (*hierarchy)(SceneObject* root, BaseEventData& data);
    SceneObject* (*find)(SceneObject* root);
    // Takes a reference, so the caller must rule out null first.
    bool (*can)(const SceneObject& object);
};

// Narrows the event data to the kind a handler takes, raising an argument error on a mismatch. The
// message knows only two kinds: any type other than pointer data is reported as axis data, so a
// third kind needs its own text.
template <class D>
D& DataOf(BaseEventData& data) {
    auto* typed = dynamic_cast<D*>(&data);
    if (typed == nullptr) {
        Orrin::ThrowArgument("eventData", std::is_same_v<D, PointerEventData>
                                              ? "this event needs pointer event data"
                                              : "this event needs axis event data");
    }
    return *typed;
}

// Builds a row for a handler that takes a specific kind of data. The handler method is a template
// argument, so the lambdas capture nothing and can be stored as plain function pointers.
template <class H, class D, void (H::*M)(D&)>
constexpr Handler Make(const char* name) {
    return {
        name,
        [](SceneObject* target, BaseEventData& data) {
            return ExecuteEvents::Execute<H>(target, DataOf<D>(data), M);
        },
        [](SceneObject* root, BaseEventData& data) {
            return ExecuteEvents::ExecuteHierarchy<H>(root, DataOf<D>(data), M);
        },
        [](SceneObject* root) { return ExecuteEvents::GetEventHandler<H>(root); },
        [](const SceneObject& object) { return ExecuteEvents::CanHandle<H>(object); },
    };
}

// Same row for handlers that take the base event data: no cast is needed, so pointer or axis data
// is accepted as well.
template <class H, void (H::*M)(BaseEventData&)>
constexpr Handler MakeBase(const char* name) {
    return {
        name,
        [](SceneObject* target, BaseEventData& data) {
            return ExecuteEvents::Execute<H>(target, data, M);
        },
        [](SceneObject* root, BaseEventData& data) {
            return ExecuteEvents::ExecuteHierarchy<H>(root, data, M);
        },
        [](SceneObject* root) { return ExecuteEvents::GetEventHandler<H>(root); },
        [](const SceneObject& object) { return ExecuteEvents::CanHandle<H>(object); },
    };
}

using namespace Orrin;
// A row's position is its number in scripts: pointerEnterHandler is 0, pointerClickHandler 4 and
// cancelHandler 16. Inserting a row shifts the numbers after it, which is harmless to scripts that
// read the names but not to stored numbers.
constexpr std::array kHandlers = {
    Make<IPointerEnterHandler, PointerEventData, &IPointerEnterHandler::OnPointerEnter>(
        "pointerEnterHandler"),
    Make<IPointerExitHandler, PointerEventData, &IPointerExitHandler::OnPointerExit>(
        "pointerExitHandler"),
    Make<IPointerDownHandler, PointerEventData, &IPointerDownHandler::OnPointerDown>(
        "pointerDownHandler"),
    Make<IPointerUpHandler, PointerEventData, &IPointerUpHandler::OnPointerUp>("pointerUpHandler"),
    Make<IPointerClickHandler, PointerEventData, &IPointerClickHandler::OnPointerClick>(
        "pointerClickHandler"),
    Make<IInitializePotentialDragHandler, PointerEventData,
         &IInitializePotentialDragHandler::OnInitializePotentialDrag>("initializePotentialDrag"),
    Make<IBeginDragHandler, PointerEventData, &IBeginDragHandler::OnBeginDrag>("beginDragHandler"),
    Make<IDragHandler, PointerEventData, &IDragHandler::OnDrag>("dragHandler"),
    Make<IEndDragHandler, PointerEventData, &IEndDragHandler::OnEndDrag>("endDragHandler"),
    Make<IDropHandler, PointerEventData, &IDropHandler::OnDrop>("dropHandler"),
    Make<IScrollHandler, PointerEventData, &IScrollHandler::OnScroll>("scrollHandler"),
    MakeBase<IUpdateSelectedHandler, &IUpdateSelectedHandler::OnUpdateSelected>(
        "updateSelectedHandler"),
    MakeBase<ISelectHandler, &ISelectHandler::OnSelect>("selectHandler"),
    MakeBase<IDeselectHandler, &IDeselectHandler::OnDeselect>("deselectHandler"),
    Make<IMoveHandler, AxisEventData, &IMoveHandler::OnMove>("moveHandler"),
    MakeBase<ISubmitHandler, &ISubmitHandler::OnSubmit>("submitHandler"),
    MakeBase<ICancelHandler, &ICancelHandler::OnCancel>("cancelHandler"),
};

// Numbers come from scripts and can be anything. With 17 rows, 0 to 16 pass, while -1 and 17 raise
// a range error; the sign is tested before the cast, which would turn -1 into a huge index.
const Handler& HandlerOf(int id) {
    if (id < 0 || id >= static_cast<int>(kHandlers.size())) {
        Orrin::ThrowArgumentRange("handler", "not one of ExecuteEvents' handlers");
    }
    return kHandlers[static_cast<std::size_t>(id)];
}

// Turns nil event data into an argument error before a handler gets a reference to it.
BaseEventData& Required(BaseEventData* data) {
    if (data == nullptr) {
        Orrin::ThrowArgumentNull("eventData");
    }
    return *data;
}

// One getter is generated per number, because a plain function pointer has no room to carry the
// number itself.
template <int Id>
int HandlerNumber() {
    return Id;
}

// Expands to one property per row, in table order, so a new row is published without a change
// here.
template <int... Id>
void AddNumbers(Lua::Class<ExecuteEvents>& cls, std::integer_sequence<int, Id...>) {
    (cls.StaticProperty(kHandlers[Id].name, &HandlerNumber<Id>), ...);
}

}  // namespace

void Lua_Orrin_EventSystems_ExecuteEvents::reg(lua_State* state) {
    Lua::Class<ExecuteEvents> cls(state, "Orrin.EventSystems.ExecuteEvents");
    // The sequence runs from 0 up to the table's size, less one.
    AddNumbers(cls, std::make_integer_sequence<int, static_cast<int>(kHandlers.size())>{});
    cls.Static(
           "Execute",
           +[](SceneObject* target, BaseEventData* data, int handler) {
               // The row is looked up before the arguments are evaluated, so a bad number is
               // reported ahead of missing event data.
               return HandlerOf(handler).execute(target, Required(data));
           })
        .Static(
            "ExecuteHierarchy",
            +[](SceneObject* root, BaseEventData* data, int handler) {
                return HandlerOf(handler).hierarchy(root, Required(data));
            })
        .Static(
            "GetEventHandler",
            +[](SceneObject* root, int handler) { return HandlerOf(handler).find(root); })
        .Static(
            "CanHandleEvent", +[](SceneObject* object, int handler) {
                // A null or dead object gives false at once, without looking at the number; an
                // invalid number raises an error only for a live object.
                return object != nullptr && object->alive() && HandlerOf(handler).can(*object);
            });
}

}  // namespace Dorva
