#pragma once
// The UI event hub of one scene object: the pointer, selection, scroll, drag and drop events
// that the event system sends to it become callbacks that scripts set. Each callback receives
// the hub's own scene object first. An unset callback is skipped. The listener replaces the
// handlers of the event trigger it derives from, so its trigger list is not raised.
#include "base/Callback.h"
#include "base/math/Vector.h"
#include "host/ui/EventTrigger.h"

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class DorvaEventListener : public Orrin::EventTrigger {
    ORRIN_OBJECT(DorvaEventListener, Orrin::EventTrigger)
public:
    struct VoidDelegate : Orrin::Callback<VoidDelegate, void(Orrin::SceneObject& go)> {
        using Callback::Callback;
    };
    struct BoolDelegate : Orrin::Callback<BoolDelegate, void(Orrin::SceneObject& go, bool state)> {
        using Callback::Callback;
    };
    struct FloatDelegate
        : Orrin::Callback<FloatDelegate, void(Orrin::SceneObject& go, float delta)> {
        using Callback::Callback;
    };
    struct VectorDelegate
        : Orrin::Callback<VectorDelegate, void(Orrin::SceneObject& go, Orrin::Vector2 delta)> {
        using Callback::Callback;
    };
    struct DragVectorDelegate
        : Orrin::Callback<DragVectorDelegate,
                          void(Orrin::SceneObject& go, Orrin::PointerEventData& eventData)> {
        using Callback::Callback;
    };
    /// The second object is the event system's selected one, or null.
    struct ObjectDelegate
        : Orrin::Callback<ObjectDelegate, void(Orrin::SceneObject& go, Orrin::SceneObject* obj)> {
        using Callback::Callback;
    };
    struct BaseEventListener
        : Orrin::Callback<BaseEventListener,
                          void(Orrin::SceneObject& go, Orrin::BaseEventData& eventData)> {
        using Callback::Callback;
    };

    /// The object's listener, added when it has none.
    static DorvaEventListener& Get(Orrin::SceneObject& go);

    /// A click while no drag is in progress.
    Orrin::Event<VoidDelegate> onClick;
    /// Scripts may set it; nothing raises it.
    Orrin::Event<VoidDelegate> onDoubleClick;
    /// Pointer down (true) and up (false).
    Orrin::Event<BoolDelegate> onPress;
    /// Selected (true) and deselected (false).
    Orrin::Event<BoolDelegate> onSelect;
    /// The vertical scroll amount.
    Orrin::Event<FloatDelegate> onScroll;
    /// Each drag step, with the pointer's movement since the last event.
    Orrin::Event<VectorDelegate> onDrag;
    /// Each drag step after `onDrag`, with the whole pointer event.
    Orrin::Event<DragVectorDelegate> onOriginalDrag;
    /// The pointer enters the object.
    Orrin::Event<VoidDelegate> onDragOver;
    /// The pointer leaves the object.
    Orrin::Event<VoidDelegate> onDragOut;
    Orrin::Event<ObjectDelegate> onDrop;
    /// Every click, dragging or not, after `onClick`.
    Orrin::Event<BaseEventListener> onClickBaseEvent;
    Orrin::Event<VoidDelegate> onBeginDrag;
    Orrin::Event<VoidDelegate> onEndDrag;
    Orrin::Event<Orrin::Action> onAppQuit;

    /// Between the begin and the end of a drag.
    bool dragging() const { return m_Dragging; }

    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;
    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;
    void OnSelect(Orrin::BaseEventData& eventData) override;
    void OnDeselect(Orrin::BaseEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;
    void OnDrop(Orrin::PointerEventData& eventData) override;
    void OnPointerEnter(Orrin::PointerEventData& eventData) override;
    void OnPointerExit(Orrin::PointerEventData& eventData) override;
    void OnScroll(Orrin::PointerEventData& eventData) override;
    void OnApplicationQuit() override;

private:
    bool m_Dragging = false;
};

}  // namespace Dorva
