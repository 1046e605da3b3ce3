#pragma once
// The start-up component: it sits in the first scene next to "DontDestroy", fixes the frame
// rate and sleep, starts the script machine, and watches the back and home keys.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class Game : public Orrin::ScriptComponent {
    ORRIN_OBJECT(Game, Orrin::ScriptComponent)
public:
    /// True from the end of start-up until the component is disabled.
    static bool s_isRunGame();
    static Game* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBackKey();
};

}  // namespace Dorva
