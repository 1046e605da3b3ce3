#pragma once
// The game's scene changes: through an intermediate scene "empty" when asked (its load lets
// the previous scenes go, so the catalogue's unload pass runs before the next scene comes),
// with the load's progress reported every frame, additively with chosen root objects switched
// off, and an action followed a frame later by another. The waits run on the framework's
// hidden host.
#include "base/Callback.h"
#include "base/Handle.h"
#include "host/scene/Scenes.h"

#include <string>
#include <vector>

namespace Orrin {
class AsyncOperation;
}

namespace Dorva {

struct LoadingProgress : Orrin::Callback<LoadingProgress, void(float progress)> {
    using Callback::Callback;
};

class Loading {
public:
    /// Loads `name` asynchronously, reporting its progress to `pro` each frame, then `finish`.
    static void LoadScene(const std::string& name, const LoadingProgress& pro,
                          Orrin::LoadSceneMode mode, const Orrin::Action& finish,
                          bool useInterEmptyScene);
    static void DirectLoadScene(const std::string& path, Orrin::LoadSceneMode mode);
    /// Loads `path`; unless `isActive`, then switches off the roots of scene `name` that `strs`
    /// lists; then `finish`.
    static void LoadSceneAsync(const std::string& name, const std::string& path,
                               Orrin::LoadSceneMode mode, bool isActive,
                               const std::vector<std::string>& strs, const Orrin::Action& finish);
    /// `executeAction` now, `finish` a frame later.
    static void AsyncExecute(const Orrin::Action& executeAction, const Orrin::Action& finish);

    /// The scene load in progress, for the progress reports; none between loads.
    static Orrin::AsyncOperation* asyncOperation();
    /// The per-frame progress report.
    static void Update();
};

}  // namespace Dorva
