#pragma once
// Hold to repeat: while its object is held, `OnLongPress` is raised every `duration` seconds of
// scaled game time. It takes over the press callback of its object's UI event hub when it
// starts.
#include "base/Callback.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
}

class UILongPress : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UILongPress, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UILongPress>& fields);

    Orrin::Action OnLongPress;
    float duration = 2;
    bool isPressed = false;
    float startPressTime = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
