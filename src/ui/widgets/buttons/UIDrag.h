#pragma once
// Hands drags and presses on its object to script callbacks; the drag callbacks also get the
// object's rectangle.
#include "base/Callback.h"
#include "base/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

namespace Orrin {
class RectTransform;
}

class UIDrag : public Orrin::ScriptComponent,
               public Orrin::IBeginDragHandler,
               public Orrin::IDragHandler,
               public Orrin::IEndDragHandler,
               public Orrin::IPointerDownHandler,
               public Orrin::IPointerUpHandler {
    ORRIN_OBJECT(UIDrag, Orrin::ScriptComponent)
public:
    struct DragDelegate : Orrin::Callback<DragDelegate, void(Orrin::PointerEventData& eventData,
                                                             Orrin::RectTransform* rec)> {
        using Callback::Callback;
    };
    struct PointerDelegate
        : Orrin::Callback<PointerDelegate, void(Orrin::PointerEventData& eventData)> {
        using Callback::Callback;
    };

    DragDelegate BeginDragAction;
    DragDelegate DragAction;
    DragDelegate EndDragAction;
    PointerDelegate PointerDownAction;
    PointerDelegate PointerUpAction;
    Orrin::Ref<Orrin::RectTransform> rec;

    void SetAction(DragDelegate begin, DragDelegate drag, DragDelegate end);
    void SetPointerAction(PointerDelegate down, PointerDelegate up);

    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;

    /// The world point on `rec`'s plane under the screen position, seen through the event's
    /// press camera; zero when there is none. Throws `ArgumentNull` without a rectangle.
    static Orrin::Vector3 ScreenPointToWorldPoint(Orrin::RectTransform* rec, Orrin::Vector2 point,
                                                  Orrin::PointerEventData* eventData);

protected:
    void Awake() override;

private:
    void Drag(const DragDelegate& action, Orrin::PointerEventData& eventData);
};
