#pragma once
// The start-up component: it sits in the first scene next to "DontDestroy", fixes the frame
// rate and sleep, starts the script machine, and watches the back and home keys.
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"

#include <memory>
#include <string>

namespace Dorva {

class ResolutionManager;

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
    void OnApplicationPause(bool paused) override;

    /// Plays the packaged trailer full screen, once per component; a touch or key ends it.
    void PlayVideo();
    /// A diagnostic: logs what a web request of `path` answers and the first line of the
    /// packaged start-up sound bank.
    static Orrin::Routine ReadData(std::string path);

    /// The attribution plugin's developer key and the object that receives its answers, both
    /// settings of the game; set before the component wakes.
    static void SetAttribution(std::string developerKey, std::string receiver);

private:
    void OnBackKey();
    Orrin::Routine PlayTrailer();

    std::shared_ptr<ResolutionManager> m_resMgr;
    bool m_playVideoFinish = false;
};

}  // namespace Dorva
