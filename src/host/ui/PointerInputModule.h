#pragma once
// An input module that keeps one record per pointer (finger ids, and -1, -2, -3 for the left,
// right and middle mouse buttons) and runs presses, releases, moves and drags through them.
//
// On release the order is pointer-up, then click (or drop), then end of drag, then exit. A drag
// that moves to another handler than the pressed one sends the pressed one pointer-up and
// cancels its click. The steps are virtual, so that a game can keep the stock behaviour and add
// to it.
#include "host/platform/Touch.h"
#include "host/ui/BaseInputModule.h"

#include <map>
#include <memory>
#include <vector>

namespace Orrin {

class PointerInputModule : public BaseInputModule {
    ORRIN_OBJECT(PointerInputModule, BaseInputModule)
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    bool IsPointerOverGameObject(int pointerId) const override;
    /// The record of a pointer, or null.
    PointerEventData* GetLastPointerEventData(int id) const;

protected:
    PointerInputModule() = default;

    /// The record of `id`; `created` tells whether it is new.
    PointerEventData& GetPointerData(int id, bool& created);
    /// Forgets the record of `id`. The record itself lives on until
    /// `ReleaseRemovedPointerData`, so that a module may keep the records of the pointers
    /// released this frame for readers later in the frame.
    void RemovePointerData(int id);
    /// Frees the records removed since the last call; a module calls it once a frame, before
    /// its passes.
    void ReleaseRemovedPointerData() { m_removed.clear(); }
    /// Fills the record of a touch and tells whether it went down or up this frame.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    void ProcessMove(PointerEventData& data);
    virtual void ProcessDrag(PointerEventData& data);
    /// The press and release of one pointer.
    virtual void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void DeselectIfSelectionChanged(SceneObject* current, BaseEventData& data);
    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                bool useDragThreshold);

    std::map<int, std::unique_ptr<PointerEventData>> m_pointerData;

private:
    std::vector<std::unique_ptr<PointerEventData>> m_removed;
};

}  // namespace Orrin
