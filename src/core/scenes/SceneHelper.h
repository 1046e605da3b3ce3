#pragma once
// Loads and unloads scenes for the scripts. A scene is named by its file name without folder
// and extension; before a load the catalogue opens the bundle that holds it. A loaded scene
// becomes the active scene one frame after its load, and then the caller hears of it. The
// waits run on the framework's hidden host, which survives scene loads.
#include "base/Callback.h"

#include <string>
#include <string_view>

namespace Orrin {
class Scene;
}

namespace Dorva {

class SceneHelper {
public:
    static constexpr std::string_view kSceneExtension = ".scene";

    static Orrin::Scene& GetActiveScene();
    /// Throws `Argument` when a loaded scene has that name.
    static Orrin::Scene& CreateScene(const std::string& sceneName);
    /// A scene that is loaded already is not loaded again; it is still activated a frame later.
    static void LoadScene(const std::string& scenePath, bool additive,
                          const Orrin::Action& onComplete);
    static void LoadSceneAsync(const std::string& scenePath, bool additive,
                               const Orrin::Action& onComplete);
    /// True when the engine unloaded it. An unloaded active scene hands the part to the last
    /// scene still loaded.
    static bool UnloadScene(const std::string& sceneName);
    static void UnloadSceneAsync(const std::string& sceneName, const Orrin::Action& onComplete);
    /// By name or by path, newest scene first.
    static bool IsSceneLoaded(std::string_view sceneName);

    /// The file name of a scene path without folder and extension.
    static std::string SceneName(std::string_view scenePath);
    /// Opens the bundle of the scene at `scenePath` (the extension added when missing).
    static void PrepareBundle(const std::string& scenePath);
};

}  // namespace Dorva
