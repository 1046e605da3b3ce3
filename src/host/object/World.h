#pragma once
// The running host's scene graph and frame: the loaded scenes, the components waiting for
// their start, the update lists, the routines, the delayed calls, the message queue and the
// graveyard of destroyed objects.
//
// Higher layers add their per-frame work with `Install`, at one of the frame's phases, in the
// order of the frame: physics in FixedStep, pointer events, tweens and the scheduler in
// Update (before the script tick), cameras in Render, and so on.
#include "base/Callback.h"
#include "host/object/Routine.h"
#include "host/object/ScratchLists.h"
#include "host/object/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {

class Component;
class Object;
class Scene;
class SceneObject;
class ScriptComponent;

/// The times a frame runs with; the platform's clock fills them.
struct FrameTimes {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedDeltaTime = 0.02;
    /// The longest stretch of scaled time that physics steps catch up on in one frame.
    double maximumDeltaTime = 1.0 / 3.0;
};

/// The steps of a frame, in order. Component hooks run inside their phase: work installed
/// with a negative order runs before them, the rest after.
enum class Phase : std::uint8_t {
    Messages,    // platform messages and input, before the start hooks
    FixedStep,   // once per physics step, around the fixed-update hooks
    Pointer,     // pointer events
    Update,      // tweens and the scheduler before the update hooks
    Routines,    // animation and particles, after the routines
    LateUpdate,  // the camera brain before the late-update hooks
    Layout,      // canvas layout and meshes
    Render,      // cameras by depth, overlay canvases
    EndOfFrame,  // before end-of-frame routines and deferred destruction
    Count,
};

struct SceneUnloaded : Callback<SceneUnloaded, void(Scene&)> {
    using Callback::Callback;
};

/// The active scene changed; `previous` is null when it was unloaded.
struct ActiveSceneChanged : Callback<ActiveSceneChanged, void(Scene* previous, Scene& next)> {
    using Callback::Callback;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running host's world.
    static World& Current();

    /// Adds per-frame work. Within a phase, lower `order` runs first. Work installed by work of
    /// the same phase starts in the next frame.
    void Install(Phase phase, int order, std::function<void()> work);

    /// Runs one frame. `times` are those of this frame.
    void RunFrame(const FrameTimes& times);
    const FrameTimes& times() const { return m_times; }
    std::uint64_t frameCount() const { return m_frameCount; }
    /// True inside a physics step (fixed updates, triggers, fixed routines).
    bool inFixedTimeStep() const { return m_inFixedStep; }

    // Scenes.
    /// The scene new objects go to.
    Scene& activeScene() const;
    /// Makes a loaded scene active; false when it is not loaded.
    bool SetActiveScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    Scene& CreateScene(std::string name);
    /// Destroys the scene's objects (their hooks run), removes it and raises `sceneUnloaded`.
    void UnloadScene(Scene& scene);
    /// The scene of the objects that survive single loads.
    Scene& persistentScene();
    Event<SceneUnloaded>& sceneUnloaded() { return m_sceneUnloaded; }
    Event<ActiveSceneChanged>& activeSceneChanged() { return m_activeSceneChanged; }

    /// Calls `hook` on every enabled component of every active object of the loaded scenes,
    /// inside the wall (application pause, focus and quit reach components this way).
    void Broadcast(const std::function<void(Component&)>& hook);

    /// Text messages to a method of a named scene object, queued from any thread and delivered
    /// in order at the start of the next frame.
    void PostMessage(std::string objectName, std::string method, std::string text);
    /// Delivers queued messages now (also done by `RunFrame`).
    void DeliverMessages();

    // Used by the object model.
    void QueueStart(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void Bury(Object* object);
    void DestroyLater(Object& object, double delay);
    void AddRoutine(RoutineState& routine);
    std::uint64_t AddDelayedCall(Ref<Mortal> owner, std::string name, Action action, double delay,
                                 double repeat);
    void CancelDelayedCalls(const Mortal& owner, std::string_view name);
    bool HasDelayedCalls(const Mortal& owner, std::string_view name) const;
    /// Frees the graveyard when no hook runs.
    void FreeGraveyard();
    std::uint64_t NextSerial() { return ++m_serial; }

    /// Marks a region in which hooks run; memory is not freed inside.
    class HookScope {
    public:
        explicit HookScope(World& world) : m_world(world) { ++world.m_hookDepth; }
        ~HookScope() { --m_world.m_hookDepth; }
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        World& m_world;
    };
    bool inHook() const { return m_hookDepth > 0; }

    /// Runs `call` inside a wall: an exception is logged with `where` and swallowed.
    template <class F>
    void Guard(const Object* where, F&& call);

    /// Counts moves of objects under a parent, so that a teardown can tell whether its hooks
    /// added anything to the subtree it walks.
    void NoteReparent() { ++m_reparents; }
    std::uint64_t reparents() const { return m_reparents; }
    /// Counts changes of objects' layers, for those who draw by layer and keep what they drew.
    void NoteLayerChange() { ++m_layerChanges; }
    std::uint64_t layerChanges() const { return m_layerChanges; }

    /// Lists for walks over the tree (activation, reparenting) that keep their capacity.
    ScratchLists<SceneObject>& objectWalks() { return m_objectWalks; }
    ScratchLists<Component>& componentWalks() { return m_componentWalks; }

    /// Scene objects alive, for tests and developer reports.
    std::size_t objectCount() const { return m_objectCount; }

private:
    friend class SceneObject;
    void ChangeActive(Scene* next, bool previousGone);
    struct Work {
        int order;
        std::uint64_t serial;
        std::function<void()> run;
    };
    struct HookList {
        std::vector<Component*> items;
        std::vector<Component*> pending;
        std::size_t removed = 0;
    };
    struct DelayedCall {
        Ref<Mortal> owner;
        std::string name;
        Action action;
        double due;
        double repeat;
        std::uint64_t id;
    };
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };
    struct Deferred {
        Ref<Mortal> object;
        double due;
    };

    void RunPhase(Phase phase);
    /// Ends the walk of a phase's work and adds what was installed meanwhile.
    void EndPhase();
    void RunStarts();
    void RunHooks(Hook hook);
    void Compact(HookList& list, int hook);
    void MergePending(HookList& list);
    void RunRoutines(Wait::Kind kind);
    void ResumeRoutine(RoutineState& routine);
    bool Ready(const RoutineState& routine, Wait::Kind phase) const;
    void ArmWait(RoutineState& routine);
    void RunDelayedCalls();
    void RunDeferredDestroys();
    void ReportHookError(const Object* where, const std::exception& error);

    FrameTimes m_times;
    std::uint64_t m_frameCount = 0;
    double m_fixedAccumulator = 0;
    double m_fixedTime = 0;
    std::uint64_t m_fixedSteps = 0;
    bool m_inFixedStep = false;
    int m_hookDepth = 0;
    std::uint64_t m_serial = 0;
    std::size_t m_objectCount = 0;
    std::uint64_t m_reparents = 0;
    std::uint64_t m_layerChanges = 0;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_active = nullptr;
    Event<SceneUnloaded> m_sceneUnloaded;
    Event<ActiveSceneChanged> m_activeSceneChanged;

    std::vector<Work> m_work[static_cast<int>(Phase::Count)];
    std::vector<std::pair<Phase, Work>> m_pendingWork;
    int m_runningPhase = -1;
    std::vector<Ref<Component>> m_startQueue;
    HookList m_hooks[3];
    std::vector<Ref<RoutineState>> m_routines;
    std::vector<Ref<RoutineState>> m_newRoutines;
    std::vector<DelayedCall> m_delayed;
    std::uint64_t m_nextCallId = 0;
    std::vector<Deferred> m_deferred;
    std::vector<Object*> m_graveyard;

    std::mutex m_messageLock;
    std::vector<Message> m_messages;

    ScratchLists<SceneObject> m_objectWalks;
    ScratchLists<Component> m_componentWalks;
};

template <class F>
void World::Guard(const Object* where, F&& call) {
    HookScope scope(*this);
    try {
        call();
    } catch (const std::exception& error) {
        ReportHookError(where, error);
    }
}

}  // namespace Orrin
