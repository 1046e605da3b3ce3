#pragma once
// The stock input module: each frame it sends the selected object its update event, runs the
// platform's touches (indirect ones aside), and when there were none, the mouse's three
// buttons and its wheel. It works whether or not the application has focus.
#include "host/ui/PointerInputModule.h"

namespace Orrin {

class StandaloneInputModule : public PointerInputModule {
    ORRIN_OBJECT(StandaloneInputModule, PointerInputModule)
public:
    StandaloneInputModule() = default;

    void Process() override;

protected:
    /// False when there was no touch this frame.
    virtual bool ProcessTouchEvents();
    virtual void ProcessMouseEvent();
    bool SendUpdateEventToSelectedObject();
    /// Arrow keys move the selection; Return submits and Escape cancels it.
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

private:
    PointerEventData& MouseButtonData(int id, InputButton button, bool& pressed, bool& released,
                                      Vector2 position, Vector2 delta);
    std::vector<Touch> m_touches;  // kept, so that a steady frame allocates nothing
    Vector2 m_lastMouse;
    bool m_mouseSeen = false;
};

}  // namespace Orrin
