#pragma once
// The loaded scenes as games see them: loading scene files alone or beside the others, at once
// or spread over frames, unloading, the active scene, and the events of each change.
//
// A scene file is {"name": "Main", "roots": [object, ...]}, its roots in the template form. A
// scene is found by its name (the file name without folder and extension, unless the file
// names it), its path, or its index in the build list that the host sets from the game. A
// single load unloads every loaded scene but the objects kept with `DontDestroyOnLoad`; the
// new scene's objects wake once all of them exist.
//
// Asynchronous operations run one at a time, at the start of each frame, building a number of
// objects a frame. A failed load logs one line naming the file and the field and finishes with
// `error()` set; a failed synchronous load throws that line and changes nothing.
#include "host/object/World.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/ObjectTreeReader.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class Scene;
class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct SceneLoaded : Callback<SceneLoaded, void(Scene& scene, LoadSceneMode mode)> {
    using Callback::Callback;
};

class Scenes {
public:
    /// Gives the text of a file by its path, or nothing when there is no such file.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    // Set by the host.
    /// The scene files of the game, in build order.
    static void SetBuildList(std::vector<std::string> paths);
    static void SetFileReader(FileReader reader);
    static void SetAssetResolver(AssetResolver resolver);
    /// How many objects an asynchronous load builds in a frame; at least 1.
    static void SetObjectsPerFrame(std::size_t count);

    static int sceneCountInBuildSettings();
    /// Loaded scenes, the persistent one not among them.
    static int sceneCount();
    /// Throws `IndexRange`.
    static Scene& GetSceneAt(int index);
    /// A loaded scene, or null.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByPath(std::string_view path);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene& GetActiveScene();
    /// False when the scene is not loaded.
    static bool SetActiveScene(Scene& scene);
    /// A new empty loaded scene; throws `Argument` when a loaded scene has that name.
    static Scene& CreateScene(std::string name);

    /// Loads at once and returns the scene, its objects awake. Throws `Argument` for a scene
    /// that is neither in the build list nor a readable file, and `Format` for a malformed one.
    static Scene& LoadScene(std::string_view nameOrPath,
                            LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load spread over frames. Throws `Argument` for an unknown scene.
    static Shared<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
    static Shared<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                 LoadSceneMode mode = LoadSceneMode::Single);

    /// Unloads at once; false when the scene is not loaded or is the only one left. When it
    /// was active, the first scene left becomes active.
    static bool UnloadScene(Scene& scene);
    static bool UnloadScene(std::string_view nameOrPath);
    /// Unloads at the operation's turn; null when no such scene is loaded.
    static Shared<AsyncOperation> UnloadSceneAsync(Scene& scene);
    static Shared<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);

    /// Moves a root object and its subtree to another loaded scene.
    static void MoveObjectToScene(SceneObject& root, Scene& scene);

    static Event<SceneLoaded>& sceneLoaded();
    static Event<SceneUnloaded>& sceneUnloaded() { return World::Current().sceneUnloaded(); }
    static Event<ActiveSceneChanged>& activeSceneChanged() {
        return World::Current().activeSceneChanged();
    }
};

}  // namespace Orrin
