#pragma once
// Routes input to the user interface: once a frame (in the pointer phase) the current event
// system lets its input module turn touches and the mouse into pointer events. It keeps the
// selected object, and answers which objects lie under a pointer, across every raycaster.
#include "base/Handle.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/UIBehaviour.h"

#include <vector>

namespace Orrin {

class BaseInputModule;

class EventSystem final : public UIBehaviour {
    ORRIN_OBJECT(EventSystem, UIBehaviour)
public:
    EventSystem() = default;
    ~EventSystem() override;

    /// The event system enabled last, or null.
    static EventSystem* current();

    SceneObject* firstSelectedGameObject() const { return m_firstSelected.TryGet(); }
    void setFirstSelectedGameObject(SceneObject* object) {
        m_firstSelected = Ref<SceneObject>(object);
    }
    SceneObject* currentSelectedGameObject() const { return m_selected.TryGet(); }
    /// Deselects the old selection and selects the new one; a call made from inside one of these
    /// hooks is ignored and logged.
    void SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData = nullptr);
    bool alreadySelecting() const { return m_selecting; }

    /// How far in pixels a pointer moves before a press becomes a drag.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void setPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return m_sendNavigation; }
    void setSendNavigationEvents(bool send) { m_sendNavigation = send; }

    BaseInputModule* currentInputModule() const;

    /// Every hit at the pointer's position, front first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    /// Whether the pointer (the mouse when -1) is over a user-interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// Runs the input module; the host calls it once a frame.
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> m_firstSelected;
    Ref<SceneObject> m_selected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
    bool m_sendNavigation = true;
    std::vector<BaseRaycaster*> m_raycasters;  // scratch of RaycastAll
    bool m_raycasting = false;
};

}  // namespace Orrin
