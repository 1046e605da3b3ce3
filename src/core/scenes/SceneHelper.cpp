/*
 * Loads look the name up and open the bundle within the call, then leave activation and the
 * callback to a coroutine started through `DorvaHelper`. The blocking and the asynchronous load
 * both end in `ActivateNow`, so they finish alike. Both unloads note whether the scene is active
 * before it goes, since that decides whether another scene takes over. No state is kept here; the
 * scene list of `Orrin::Scenes` is asked anew.
 */
#include "core/scenes/SceneHelper.h"

#include "core/assets/Assets.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/Scene.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/Scenes.h"

namespace Dorva {

namespace {

// A scene that cannot be found by name is not activated, but `onComplete` still runs, so the
// callback alone does not prove that the scene is active.
void ActivateNow(const std::string& sceneName, const Orrin::Action& onComplete) {
    if (Orrin::Scene* scene = Orrin::Scenes::GetSceneByName(sceneName)) {
        Orrin::Scenes::SetActiveScene(*scene);
    }
    if (onComplete) {
        onComplete();
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would point at the caller's dead strings.
Orrin::Routine Activate(std::string sceneName, Orrin::Action onComplete) {
    co_await Orrin::NextFrame();
    ActivateNow(sceneName, onComplete);
}

Orrin::Routine LoadThenActivate(std::string sceneName, bool additive, Orrin::Action onComplete) {
    Orrin::Shared<Orrin::AsyncOperation> load = Orrin::Scenes::LoadSceneAsync(
        sceneName, additive ? Orrin::LoadSceneMode::Additive : Orrin::LoadSceneMode::Single);
    // `load` lives in the coroutine's frame, so this reference to the operation stays held
    // throughout the wait.
    co_await Orrin::Until(*load);
    co_await Orrin::NextFrame();
    ActivateNow(sceneName, onComplete);
}

/// The last loaded scene becomes active, when one is left.
void ActivateLast() {
    // With three scenes loaded, index 2 becomes active; with none, nothing changes.
    int count = Orrin::Scenes::sceneCount();
    if (count > 0) {
        Orrin::Scenes::SetActiveScene(Orrin::Scenes::GetSceneAt(count - 1));
    }
}

// `wasActive` comes from the caller because it can no longer be asked by name once the scene is
// gone. A null operation skips the wait, and the callback still runs.
Orrin::Routine Unload(std::string sceneName, bool wasActive, Orrin::Action onComplete) {
    if (Orrin::Shared<Orrin::AsyncOperation> unload = Orrin::Scenes::UnloadSceneAsync(sceneName)) {
        co_await Orrin::Until(*unload);
    }
    if (wasActive) {
        ActivateLast();
    }
    if (onComplete) {
        onComplete();
    }
}

bool IsActive(std::string_view sceneName) {
    return Orrin::Scenes::GetActiveScene().name() == sceneName;
}

}  // namespace

Orrin::Scene& SceneHelper::GetActiveScene() {
    return Orrin::Scenes::GetActiveScene();
}

Orrin::Scene& SceneHelper::CreateScene(const std::string& sceneName) {
    return Orrin::Scenes::CreateScene(sceneName);
}

// "levels/Hall.scene" gives "Hall". Without a separator `npos + 1` wraps to 0 and the whole string
// is kept; without a dot `substr` takes everything to the end.
std::string SceneHelper::SceneName(std::string_view scenePath) {
    std::string_view name = scenePath.substr(scenePath.find_last_of("/\\") + 1);
    return std::string(name.substr(0, name.rfind('.')));
}

// "levels/Hall" becomes "levels/Hall.scene"; a path that already ends in the extension is passed
// on unchanged.
void SceneHelper::PrepareBundle(const std::string& scenePath) {
    std::string path = scenePath;
    if (!path.ends_with(kSceneExtension)) {
        path += kSceneExtension;
    }
    Assets::LoadScene(path);
}

void SceneHelper::LoadScene(const std::string& scenePath, bool additive,
                            const Orrin::Action& onComplete) {
    std::string name = SceneName(scenePath);
    if (Orrin::Scenes::GetSceneByName(name) == nullptr) {
        PrepareBundle(scenePath);
        Orrin::Scenes::LoadScene(
            name, additive ? Orrin::LoadSceneMode::Additive : Orrin::LoadSceneMode::Single);
    }
    DorvaHelper::StartCoroutine(Activate(std::move(name), onComplete));
}

void SceneHelper::LoadSceneAsync(const std::string& scenePath, bool additive,
                                 const Orrin::Action& onComplete) {
    std::string name = SceneName(scenePath);
    if (Orrin::Scenes::GetSceneByName(name) != nullptr) {
        DorvaHelper::StartCoroutine(Activate(std::move(name), onComplete));
        return;
    }
    // This runs before the coroutine starts, because `LoadThenActivate` gets only the bare name
    // and could not open the bundle itself.
    PrepareBundle(scenePath);
    DorvaHelper::StartCoroutine(LoadThenActivate(std::move(name), additive, onComplete));
}

bool SceneHelper::UnloadScene(const std::string& sceneName) {
    // Read before unloading; afterwards the active scene may be another one and the comparison
    // would answer the wrong question.
    bool wasActive = IsActive(sceneName);
    bool unloaded = Orrin::Scenes::UnloadScene(sceneName);
    if (wasActive && unloaded) {
        ActivateLast();
    }
    return unloaded;
}

void SceneHelper::UnloadSceneAsync(const std::string& sceneName, const Orrin::Action& onComplete) {
    DorvaHelper::StartCoroutine(Unload(sceneName, IsActive(sceneName), onComplete));
}

bool SceneHelper::IsSceneLoaded(std::string_view sceneName) {
    for (int i = Orrin::Scenes::sceneCount() - 1; i >= 0; --i) {
        const Orrin::Scene& scene = Orrin::Scenes::GetSceneAt(i);
        if (scene.name() == sceneName || scene.path() == sceneName) {
            return true;
        }
    }
    return false;
}

}  // namespace Dorva
