#pragma once
// Hands each drag on its object to one callback, for instance a model turner's.
#include "base/Callback.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

class InputControRotate;

class UIDragRevice : public Orrin::ScriptComponent, public Orrin::IDragHandler {
    ORRIN_OBJECT(UIDragRevice, Orrin::ScriptComponent)
public:
    struct DragDelegate : Orrin::Callback<DragDelegate, void(Orrin::PointerEventData& eventData)> {
        using Callback::Callback;
    };

    DragDelegate m_callBack;

    void SetCallBack(DragDelegate callback) { m_callBack = std::move(callback); }
    /// Drags turn `component` while it lives; null clears the callback.
    void SetInputControRoate(InputControRotate* component);

    void OnDrag(Orrin::PointerEventData& eventData) override;
};
