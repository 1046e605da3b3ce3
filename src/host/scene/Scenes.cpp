/*
 * Loads, unloads and looks up scenes over state held in one SceneQueue service. Every load takes
 * the same path: a name or index is resolved to an entry, the file is parsed, its objects are
 * built in a private template scene, and the finished roots are moved into a new live scene. A
 * synchronous load runs these steps in one call. An asynchronous one is queued, and the pump
 * installed in the world's Messages phase carries it forward a slice at a time, with one operation
 * current until it is done.
 */
#include "host/scene/Scenes.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/scene/AuthoredJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Orrin {

// The error, flag and progress are set before the event is raised, so handlers see the final
// state. Progress reaches 1 for a failure too; only the error text tells the two apart.
void AsyncOperation::Finish(std::string error) {
    m_error = std::move(error);
    m_done = true;
    m_progress = 1.0f;
    m_completed.Raise(*this);
}

namespace {

struct SceneEntry {
    std::string path;
    std::string name;
    int buildIndex = -1;
};

// Cuts at the first dot of the file part, so "Levels/Main.scene.json" gives "Main". Without a dot
// the whole file part is kept.
std::string NameOf(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(file.substr(0, file.find('.')));
}

/// A scene on its way in: the file read and parsed, its objects built in a template scene.
struct LoadJob {
    SceneEntry entry;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::unique_ptr<Scene> staging;
    // Declared after the staging scene, so it is destroyed first; it builds into that scene by
    // reference.
    std::unique_ptr<ObjectTreeReader> reader;
};

class SceneOperation final : public AsyncOperation {
public:
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    LoadJob job;
    // Held as a Ref because the scene may be gone by the time the operation's turn comes.
    Ref<Scene> target;
    // Order of queueing, used to break ties between equal priorities.
    std::uint64_t serial = 0;
    bool started = false;

    using AsyncOperation::Finish;
    void SetProgress(float progress) { m_progress = progress; }
    void SetScene(Scene& scene) { m_scene = Ref<Scene>(&scene); }
};

}  // namespace

/// The state of the scene service of the running host.
struct SceneQueue {
    std::vector<std::string> buildList;
    Scenes::FileReader reader;
    AssetResolver resolver;
    std::size_t objectsPerFrame = 1000;
    Event<SceneLoaded> sceneLoaded;
    std::vector<Shared<SceneOperation>> queue;
    // Stays set across frames until the operation is done, so a later one of higher priority waits
    // instead of interrupting it.
    Shared<SceneOperation> current;
    std::uint64_t serial = 0;

    SceneQueue() {
        // Made after the world, so gone before it: the pump never outlives its state.
        World::Current().Install(Phase::Messages, 100, [this] { Pump(); });
    }

    void Pump();
    void Advance(SceneOperation& operation);
};

namespace {

SceneQueue& State() {
    return Services::Get<SceneQueue>();
}

// The first match in build order wins, whether by full path, by path without its last extension,
// or by bare name.
SceneEntry Resolve(std::string_view nameOrPath) {
    auto& state = State();
    for (std::size_t i = 0; i < state.buildList.size(); ++i) {
        const std::string& path = state.buildList[i];
        std::string_view bare(path);
        bare = bare.substr(0, std::min(bare.size(), bare.rfind('.')));
        if (path == nameOrPath || bare == nameOrPath || NameOf(path) == nameOrPath) {
            return {path, NameOf(path), static_cast<int>(i)};
        }
    }
    // Outside the build list, a path counts if the reader can supply its text. That text is only a
    // probe here; Prepare reads the file again. Such scenes carry build index -1.
    if (!nameOrPath.empty() && state.reader && state.reader(std::string(nameOrPath))) {
        return {std::string(nameOrPath), NameOf(nameOrPath), -1};
    }
    ThrowArgument("scene", fmt::format("no scene \"{}\" in the build list", nameOrPath));
}

SceneEntry Resolve(int buildIndex) {
    auto& state = State();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(state.buildList.size())) {
        ThrowArgumentRange("buildIndex",
                           fmt::format("the build list holds {} scenes", state.buildList.size()));
    }
    const std::string& path = state.buildList[static_cast<std::size_t>(buildIndex)];
    return {path, NameOf(path), buildIndex};
}

/// Reads and parses the file and readies the building of its objects.
void Prepare(LoadJob& job) {
    auto& state = State();
    std::optional<std::string> text =
        state.reader ? state.reader(job.entry.path) : std::optional<std::string>();
    if (!text) {
        Throw(ErrorKind::IO, fmt::format("{}: the scene file cannot be read", job.entry.path));
    }
    Value tree = ParseAuthored(*text, job.entry.path);
    ReadContext context;
    context.file = job.entry.path;
    if (tree.kind() != ValueKind::Map) {
        context.Fail("a scene {\"name\": ..., \"roots\": [...]}", tree);
    }
    const ValueMap& map = *tree.AsMap();
    // Unknown keys are refused, so a misspelt "roots" is reported instead of loading as an empty
    // scene.
    for (const auto& [key, value] : map.entries()) {
        if (!key.isString() || (key.AsString() != "name" && key.AsString() != "roots")) {
            context.Push(key.Describe());
            context.Fail("expected only name and roots");
        }
    }
    // A name in the file replaces the one taken from the path. This has to come before the staging
    // scene is made, which is given the name.
    if (const Value* name = map.Find(Value("name"))) {
        context.Push("name");
        Detail::ReadPlain(*name, job.entry.name, context);
        context.Pop();
    }
    const Value* roots = map.Find(Value("roots"));
    job.staging = std::make_unique<Scene>(job.entry.name, Scene::Kind::Template);
    job.reader = std::make_unique<ObjectTreeReader>(*job.staging, job.entry.path, state.resolver);
    // A file without roots is valid and yields an empty scene.
    job.reader->BeginList(roots ? *roots : Value(std::make_shared<ValueList>()), "roots");
}

/// Puts the built objects into play as a loaded scene.
Scene& Activate(LoadJob& job) {
    World& world = World::Current();
    Scene& scene = world.CreateScene(job.entry.name);
    // Unloading, waking and the loaded event can all run game code that unloads this very scene,
    // so the Ref is tested after each before the plain reference is used again.
    Ref<Scene> held(&scene);
    scene.setPath(job.entry.path);
    scene.setBuildIndex(job.entry.buildIndex);
    if (job.mode == LoadSceneMode::Single) {
        // The new scene becomes active before the others go, so the active scene is not among
        // those being unloaded.
        world.SetActiveScene(scene);
        // The others are gathered first because unloading changes the world's list. They are Refs
        // since unloading one may bring down another.
        std::vector<Ref<Scene>> others;
        for (const auto& each : world.scenes()) {
            if (each.get() != &scene) {
                others.emplace_back(each.get());
            }
        }
        for (auto& other : others) {
            if (Scene* each = other.TryGet()) {
                world.UnloadScene(*each);
            }
        }
    }
    if (!held) {
        Throw(ErrorKind::InvalidOperation,
              fmt::format("{}: the scene was unloaded while it loaded", job.entry.path));
    }
    // Only now do the objects leave the template scene, when all of them exist and the old scenes
    // are gone.
    scene.TakeRootsFrom(*job.staging);
    job.staging.reset();
    if (held) {
        State().sceneLoaded.Raise(scene, job.mode);
    }
    if (!held) {
        Throw(ErrorKind::InvalidOperation,
              fmt::format("{}: the scene was unloaded while it loaded", job.entry.path));
    }
    return scene;
}

Shared<AsyncOperation> Enqueue(Shared<SceneOperation> operation) {
    auto& state = State();
    operation->serial = ++state.serial;
    // The caller's handle is taken before the operation is moved into the queue.
    Shared<AsyncOperation> handed(operation.Get());
    state.queue.push_back(std::move(operation));
    return handed;
}

}  // namespace

void SceneQueue::Pump() {
    if (!current) {
        if (queue.empty()) {
            return;
        }
        // The highest priority goes first, then the lowest serial: with priorities 0, 5 and 5
        // queued in that order, the second one runs. Priorities are compared when an operation is
        // picked, not when it is queued.
        auto next = std::min_element(queue.begin(), queue.end(), [](const auto& a, const auto& b) {
            return a->priority() != b->priority() ? a->priority() > b->priority()
                                                  : a->serial < b->serial;
        });
        current = *next;
        queue.erase(next);
    }
    // A second owner keeps the operation alive through its completion handlers, whatever they do
    // to the queue.
    Shared<SceneOperation> running = current;
    try {
        Advance(*running);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // If a completion handler threw, the operation is already done; the error is then logged
        // but the operation is not finished twice.
        if (!running->isDone()) {
            running->Finish(error.what());
        }
    }
    if (running->isDone() && current == running) {
        current.Reset();
    }
}

void SceneQueue::Advance(SceneOperation& operation) {
    if (operation.kind == SceneOperation::Kind::Unload) {
        // A target that is already gone is no error; the operation simply finishes.
        if (Scene* scene = operation.target.TryGet()) {
            Scenes::UnloadScene(*scene);
        }
        operation.Finish();
        return;
    }
    LoadJob& job = operation.job;
    if (!operation.started) {
        operation.started = true;
        Prepare(job);
    }
    if (job.reader) {
        bool built = job.reader->Step(objectsPerFrame);
        // Building fills the first nine tenths: 250 of 1000 objects made shows as 0.225. The rest
        // is left for activation.
        operation.SetProgress(0.9f * job.reader->progress());
        if (!built) {
            return;
        }
        // Dropped once building ends, so frames spent waiting for activation skip this block, and
        // before Activate destroys the scene it refers to.
        job.reader.reset();
    }
    operation.SetProgress(0.9f);
    // While activation is held back the operation stays current, so everything queued behind it
    // waits as well. The flag is looked at again on each pump.
    if (!operation.allowSceneActivation()) {
        return;
    }
    Scene& scene = Activate(job);
    // Set before finishing, so completion handlers can already get at the scene.
    operation.SetScene(scene);
    operation.Finish();
}

// ---- The service ------------------------------------------------------------------------------

void Scenes::SetBuildList(std::vector<std::string> paths) {
    State().buildList = std::move(paths);
}

void Scenes::SetFileReader(FileReader reader) {
    State().reader = std::move(reader);
}

void Scenes::SetAssetResolver(AssetResolver resolver) {
    State().resolver = std::move(resolver);
}

void Scenes::SetObjectsPerFrame(std::size_t count) {
    // With a budget of zero no load would ever advance.
    State().objectsPerFrame = std::max<std::size_t>(1, count);
}

int Scenes::sceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

int Scenes::sceneCount() {
    return static_cast<int>(World::Current().scenes().size());
}

Scene& Scenes::GetSceneAt(int index) {
    const auto& scenes = World::Current().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        ThrowIndex(index, static_cast<long long>(scenes.size()));
    }
    return *scenes[static_cast<std::size_t>(index)];
}

Scene* Scenes::GetSceneByName(std::string_view name) {
    for (const auto& scene : World::Current().scenes()) {
        if (scene->isLoaded() && scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* Scenes::GetSceneByPath(std::string_view path) {
    for (const auto& scene : World::Current().scenes()) {
        // Scenes without a path are skipped, so asking for an empty path finds nothing.
        if (scene->isLoaded() && !scene->path().empty() && scene->path() == path) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* Scenes::GetSceneByBuildIndex(int buildIndex) {
    // Scenes from outside the build list carry -1, which must not match a lookup.
    if (buildIndex < 0) {
        return nullptr;
    }
    for (const auto& scene : World::Current().scenes()) {
        if (scene->isLoaded() && scene->buildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene& Scenes::GetActiveScene() {
    return World::Current().activeScene();
}

bool Scenes::SetActiveScene(Scene& scene) {
    return World::Current().SetActiveScene(scene);
}

Scene& Scenes::CreateScene(std::string name) {
    if (GetSceneByName(name)) {
        ThrowArgument("sceneName", fmt::format("a scene named \"{}\" is loaded already", name));
    }
    return World::Current().CreateScene(std::move(name));
}

namespace {
Scene& LoadNow(SceneEntry entry, LoadSceneMode mode) {
    LoadJob job;
    job.entry = std::move(entry);
    job.mode = mode;
    Prepare(job);
    job.reader->ReadAll();
    job.reader.reset();
    return Activate(job);
}

// Callers resolve the entry first, so an unknown scene throws at the call, while read and format
// errors surface later through the operation.
Shared<AsyncOperation> LoadLater(SceneEntry entry, LoadSceneMode mode) {
    Shared<SceneOperation> operation(new SceneOperation());
    operation->job.entry = std::move(entry);
    operation->job.mode = mode;
    return Enqueue(std::move(operation));
}

// A path match is preferred to a name match.
Scene* FindLoaded(std::string_view nameOrPath) {
    if (Scene* byPath = Scenes::GetSceneByPath(nameOrPath)) {
        return byPath;
    }
    return Scenes::GetSceneByName(nameOrPath);
}
}  // namespace

Scene& Scenes::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    return LoadNow(Resolve(nameOrPath), mode);
}

Scene& Scenes::LoadScene(int buildIndex, LoadSceneMode mode) {
    return LoadNow(Resolve(buildIndex), mode);
}

Shared<AsyncOperation> Scenes::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    return LoadLater(Resolve(nameOrPath), mode);
}

Shared<AsyncOperation> Scenes::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadLater(Resolve(buildIndex), mode);
}

bool Scenes::UnloadScene(Scene& scene) {
    World& world = World::Current();
    const auto& scenes = world.scenes();
    bool listed = std::any_of(scenes.begin(), scenes.end(),
                              [&](const auto& each) { return each.get() == &scene; });
    // Refuses scenes the world does not list and keeps at least one scene in the list.
    if (!listed || !scene.isLoaded() || scenes.size() < 2) {
        return false;
    }
    world.UnloadScene(scene);
    return true;
}

bool Scenes::UnloadScene(std::string_view nameOrPath) {
    Scene* scene = FindLoaded(nameOrPath);
    return scene != nullptr && UnloadScene(*scene);
}

Shared<AsyncOperation> Scenes::UnloadSceneAsync(Scene& scene) {
    // Only the loaded state is checked here; the other conditions are tested when the operation's
    // turn comes, as the list may have changed by then.
    if (!scene.isLoaded()) {
        return {};
    }
    Shared<SceneOperation> operation(new SceneOperation());
    operation->kind = SceneOperation::Kind::Unload;
    operation->target = Ref<Scene>(&scene);
    return Enqueue(std::move(operation));
}

Shared<AsyncOperation> Scenes::UnloadSceneAsync(std::string_view nameOrPath) {
    Scene* scene = FindLoaded(nameOrPath);
    return scene ? UnloadSceneAsync(*scene) : Shared<AsyncOperation>();
}

void Scenes::MoveObjectToScene(SceneObject& root, Scene& scene) {
    if (!scene.isLoaded()) {
        ThrowArgument("scene", "the scene is not loaded");
    }
    scene.TakeRoot(root);
}

Event<SceneLoaded>& Scenes::sceneLoaded() {
    return State().sceneLoaded;
}

}  // namespace Orrin
