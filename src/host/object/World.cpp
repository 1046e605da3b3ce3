#include "host/object/World.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/Component.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orrin {

namespace {
// Frame times are sums of steps such as 1/30: a wait of 0.2 s must end after six of them.
constexpr double kTimeSlack = 1e-7;
// More physics steps than this in one frame means a step too short to keep up with.
constexpr int kMaxStepsPerFrame = 200;
}  // namespace

World::World() {
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent);
    m_persistent->setLoaded(true);
    auto first = std::make_unique<Scene>("Untitled", Scene::Kind::Loaded);
    first->setLoaded(true);
    m_active = first.get();
    m_scenes.push_back(std::move(first));
}

World::~World() {
    // Destroy hooks still run at shutdown: newest scene first, the persistent one last.
    while (!m_scenes.empty()) {
        m_scenes.back()->DestroyAll();
        m_scenes.pop_back();
    }
    m_active = nullptr;
    m_persistent->DestroyAll();
    m_hookDepth = 0;
    FreeGraveyard();
    m_delayed.clear();
    m_routines.clear();
    m_newRoutines.clear();
    m_startQueue.clear();
    FreeGraveyard();
}

World& World::Current() {
    return Services::Get<World>();
}

void World::Install(Phase phase, int order, std::function<void()> work) {
    Work entry{order, ++m_serial, std::move(work)};
    if (static_cast<int>(phase) == m_runningPhase) {
        // The list is being walked: it joins when the walk is over, from the next frame.
        m_pendingWork.emplace_back(phase, std::move(entry));
        return;
    }
    auto& list = m_work[static_cast<int>(phase)];
    auto at = std::upper_bound(list.begin(), list.end(), entry,
                               [](const Work& a, const Work& b) { return a.order < b.order; });
    list.insert(at, std::move(entry));
}

void World::EndPhase() {
    m_runningPhase = -1;
    while (!m_pendingWork.empty()) {
        auto pending = std::move(m_pendingWork.front());
        m_pendingWork.erase(m_pendingWork.begin());
        Install(pending.first, pending.second.order, std::move(pending.second.run));
    }
}

void World::RunPhase(Phase phase) {
    m_runningPhase = static_cast<int>(phase);
    auto& list = m_work[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& run = list[i].run;
        Guard(nullptr, [&] { run(); });
    }
    EndPhase();
}

void World::RunFrame(const FrameTimes& times) {
    m_times = times;
    ++m_frameCount;
    auto runSplit = [&](Phase phase, auto&& hooks) {
        m_runningPhase = static_cast<int>(phase);
        auto& list = m_work[static_cast<int>(phase)];
        std::size_t i = 0;
        for (; i < list.size() && list[i].order < 0; ++i) {
            auto& run = list[i].run;
            Guard(nullptr, [&] { run(); });
        }
        hooks();
        for (; i < list.size(); ++i) {
            auto& run = list[i].run;
            Guard(nullptr, [&] { run(); });
        }
        EndPhase();
    };

    DeliverMessages();
    RunPhase(Phase::Messages);
    RunStarts();

    // Physics steps catch up on scaled time, at most `maximumDeltaTime` of it a frame.
    if (times.fixedDeltaTime > 0) {
        m_fixedAccumulator += std::min(times.deltaTime, times.maximumDeltaTime);
        int stepsThisFrame = 0;
        while (m_fixedAccumulator >= times.fixedDeltaTime * (1.0 - 1e-9)) {
            if (++stepsThisFrame > kMaxStepsPerFrame) {
                // A step too short for the time to catch up on: drop the rest.
                m_fixedAccumulator = 0;
                break;
            }
            m_fixedAccumulator -= times.fixedDeltaTime;
            m_fixedTime += times.fixedDeltaTime;
            // Counted as it begins, so that a wait armed before it ends with it.
            ++m_fixedSteps;
            m_inFixedStep = true;
            runSplit(Phase::FixedStep, [&] {
                RunHooks(Hook::FixedUpdate);
                RunRoutines(Wait::Kind::FixedStep);
            });
            m_inFixedStep = false;
        }
    }

    RunPhase(Phase::Pointer);
    runSplit(Phase::Update, [&] {
        RunDelayedCalls();
        RunHooks(Hook::Update);
    });
    RunRoutines(Wait::Kind::NextFrame);
    RunPhase(Phase::Routines);
    runSplit(Phase::LateUpdate, [&] { RunHooks(Hook::LateUpdate); });
    RunPhase(Phase::Layout);
    RunPhase(Phase::Render);
    RunPhase(Phase::EndOfFrame);
    RunRoutines(Wait::Kind::EndOfFrame);
    RunDeferredDestroys();
    FreeGraveyard();
}

// ---- Starts and hook lists --------------------------------------------------------------------

namespace {
bool IsTransform(const Component& component) {
    return dynamic_cast<const Transform*>(&component) != nullptr;
}
bool UpdatesBefore(const Component* a, const Component* b) {
    int orderA = a->type().updateOrder();
    int orderB = b->type().updateOrder();
    return orderA != orderB ? orderA < orderB : a->serial() < b->serial();
}
}  // namespace

void World::QueueStart(Component& component) {
    if (component.m_queuedForStart || component.m_started || IsTransform(component)) {
        return;
    }
    component.m_queuedForStart = true;
    m_startQueue.emplace_back(&component);
}

void World::RunStarts() {
    // Components made by a Start start in this frame too.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i].TryGet();
        if (c == nullptr) {
            continue;
        }
        c->m_queuedForStart = false;
        if (!c->isActiveAndEnabled() || c->m_started) {
            continue;  // queued again when enabled
        }
        c->m_started = true;
        Guard(c, [&] { c->Start(); });
        if (c->alive() && c->m_enableCalled) {
            Enlist(*c);
        }
    }
    m_startQueue.clear();
}

void World::Enlist(Component& component) {
    if (IsTransform(component) || !component.m_started) {
        return;
    }
    for (int hook = 0; hook < 3; ++hook) {
        if (!component.type().MayHave(static_cast<Hook>(hook))) {
            continue;
        }
        auto& state = component.m_listState[hook];
        if (state == 2) {
            state = 1;
            --m_hooks[hook].removed;
        } else if (state == 0) {
            state = 1;
            m_hooks[hook].pending.push_back(&component);
        }
    }
}

void World::Delist(Component& component) {
    for (int hook = 0; hook < 3; ++hook) {
        if (component.m_listState[hook] == 1) {
            component.m_listState[hook] = 2;
            ++m_hooks[hook].removed;
        }
    }
}

void World::Compact(HookList& list, int hook) {
    if (list.removed == 0) {
        return;
    }
    auto drop = [hook](Component* c) {
        if (c->m_listState[hook] == 2) {
            c->m_listState[hook] = 0;
            return true;
        }
        return false;
    };
    std::erase_if(list.items, drop);
    std::erase_if(list.pending, drop);
    list.removed = 0;
}

void World::MergePending(HookList& list) {
    if (list.pending.empty()) {
        return;
    }
    std::sort(list.pending.begin(), list.pending.end(), UpdatesBefore);
    std::size_t middle = list.items.size();
    list.items.insert(list.items.end(), list.pending.begin(), list.pending.end());
    list.pending.clear();
    std::inplace_merge(list.items.begin(), list.items.begin() + static_cast<long>(middle),
                       list.items.end(), UpdatesBefore);
}

void World::RunHooks(Hook hook) {
    int index = static_cast<int>(hook);
    HookList& list = m_hooks[index];
    Compact(list, index);
    MergePending(list);
    // The list does not change shape during the walk: additions wait in `pending` and
    // removals only mark their entry.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Component* c = list.items[i];
        if (c->m_listState[index] != 1) {
            continue;
        }
        if (!c->type().MayHave(hook)) {
            c->m_listState[index] = 2;
            ++list.removed;
            continue;
        }
        Guard(c, [&] {
            switch (hook) {
                case Hook::Update:
                    c->Update();
                    break;
                case Hook::LateUpdate:
                    c->LateUpdate();
                    break;
                case Hook::FixedUpdate:
                    c->FixedUpdate();
                    break;
            }
        });
    }
}

void World::ReportHookError(const Object* where, const std::exception& error) {
    if (where == nullptr || !where->alive()) {
        Log::Exception(error);
        return;
    }
    std::string place = fmt::format("{}", where->TypeName());
    if (auto* component = dynamic_cast<const Component*>(where); component && component->m_object) {
        place = fmt::format("{} on \"{}\"", where->TypeName(), component->m_object->name());
    }
    Log::Exception(error, place);
}

// ---- Routines ---------------------------------------------------------------------------------

void World::AddRoutine(RoutineState& routine) {
    // The first step runs inside the starting call. A routine that ends in it (it returns at
    // once, or stops itself) is freed by then.
    Ref<RoutineState> alive(&routine);
    ResumeRoutine(routine);
    if (RoutineState* state = alive.TryGet(); state && !state->m_finished) {
        m_newRoutines.emplace_back(state);
    }
}

void World::ArmWait(RoutineState& routine) {
    routine.m_armedFrame = m_frameCount;
    routine.m_armedStep = m_fixedSteps;
    switch (routine.m_wait.kind) {
        case Wait::Kind::Seconds:
            routine.m_due = m_times.time + routine.m_wait.seconds;
            break;
        case Wait::Kind::RealtimeSeconds:
            routine.m_due = m_times.unscaledTime + routine.m_wait.seconds;
            break;
        default:
            break;
    }
}

bool World::Ready(const RoutineState& routine, Wait::Kind phase) const {
    const Wait& wait = routine.m_wait;
    switch (wait.kind) {
        case Wait::Kind::FixedStep:
            return phase == Wait::Kind::FixedStep && routine.m_armedStep < m_fixedSteps;
        case Wait::Kind::EndOfFrame:
            return phase == Wait::Kind::EndOfFrame;
        default:
            break;
    }
    if (phase != Wait::Kind::NextFrame || routine.m_armedFrame >= m_frameCount) {
        return false;
    }
    switch (wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            return m_times.time + kTimeSlack >= routine.m_due;
        case Wait::Kind::RealtimeSeconds:
            return m_times.unscaledTime + kTimeSlack >= routine.m_due;
        case Wait::Kind::Operation: {
            auto* operation = dynamic_cast<Waitable*>(wait.target.TryGet());
            return operation == nullptr || operation->isDone();
        }
        case Wait::Kind::Routine: {
            auto* other = static_cast<RoutineState*>(wait.target.TryGet());
            return other == nullptr || other->m_finished;
        }
        default:
            return false;
    }
}

void World::ResumeRoutine(RoutineState& routine) {
    Ref<RoutineState> alive(&routine);
    routine.m_running = true;
    bool more = false;
    {
        HookScope scope(*this);
        try {
            more = routine.m_body->Resume(routine.m_wait);
        } catch (const std::exception& error) {
            Log::Exception(error, "a routine");
        }
    }
    if (!alive) {
        return;
    }
    routine.m_running = false;
    if (more && !routine.m_finished) {
        ArmWait(routine);
        return;
    }
    routine.m_finished = true;
    if (auto* owner = routine.m_owner) {
        owner->Prune();
    }
}

void World::RunRoutines(Wait::Kind phase) {
    if (!m_newRoutines.empty()) {
        m_routines.insert(m_routines.end(), m_newRoutines.begin(), m_newRoutines.end());
        m_newRoutines.clear();
    }
    bool ended = false;
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        RoutineState* routine = m_routines[i].TryGet();
        if (routine == nullptr || routine->m_finished) {
            ended = true;
            continue;
        }
        if (Ready(*routine, phase)) {
            ResumeRoutine(*routine);
        }
    }
    if (ended) {
        std::erase_if(m_routines, [](const Ref<RoutineState>& routine) {
            return !routine || routine->m_finished;
        });
    }
}

// ---- Delayed calls and destruction ------------------------------------------------------------

std::uint64_t World::AddDelayedCall(Ref<Mortal> owner, std::string name, Action action,
                                    double delay, double repeat) {
    std::uint64_t id = ++m_nextCallId;
    m_delayed.push_back(
        {std::move(owner), std::move(name), std::move(action), m_times.time + delay, repeat, id});
    return id;
}

void World::CancelDelayedCalls(const Mortal& owner, std::string_view name) {
    for (auto& call : m_delayed) {
        if (call.owner.SameAs(&owner) && (name.empty() || call.name == name)) {
            call.owner = nullptr;
        }
    }
}

bool World::HasDelayedCalls(const Mortal& owner, std::string_view name) const {
    return std::any_of(m_delayed.begin(), m_delayed.end(), [&](const DelayedCall& call) {
        return call.owner.SameAs(&owner) && (name.empty() || call.name == name);
    });
}

void World::RunDelayedCalls() {
    if (m_delayed.empty()) {
        return;
    }
    // Calls added while these run wait for the next frame.
    std::size_t count = m_delayed.size();
    for (std::size_t i = 0; i < count && i < m_delayed.size(); ++i) {
        if (!m_delayed[i].owner || m_times.time + kTimeSlack < m_delayed[i].due) {
            continue;
        }
        Action action = m_delayed[i].action;
        if (m_delayed[i].repeat > 0) {
            m_delayed[i].due += m_delayed[i].repeat;
        } else {
            m_delayed[i].owner = nullptr;
        }
        Guard(nullptr, [&] { action(); });
    }
    std::erase_if(m_delayed, [](const DelayedCall& call) { return !call.owner; });
}

void World::DestroyLater(Object& object, double delay) {
    m_deferred.push_back({Ref<Mortal>(&object), m_times.time + std::max(0.0, delay)});
}

void World::RunDeferredDestroys() {
    // Destroying may ask for more destruction: those run in this pass when due.
    for (std::size_t i = 0; i < m_deferred.size(); ++i) {
        if (m_times.time + kTimeSlack < m_deferred[i].due) {
            continue;
        }
        Ref<Mortal> target = std::exchange(m_deferred[i].object, nullptr);
        if (auto* object = static_cast<Object*>(target.TryGet())) {
            Guard(object, [&] { object->DestroyNow(); });
        }
    }
    std::erase_if(m_deferred, [](const Deferred& entry) { return !entry.object; });
}

void World::Bury(Object* object) {
    if (object) {
        m_graveyard.push_back(object);
    }
}

void World::FreeGraveyard() {
    if (m_hookDepth > 0 || m_graveyard.empty()) {
        return;
    }
    for (int hook = 0; hook < 3; ++hook) {
        Compact(m_hooks[hook], hook);
    }
    // Freeing runs destructors, which may destroy more.
    while (!m_graveyard.empty()) {
        std::vector<Object*> dead;
        dead.swap(m_graveyard);
        for (Object* object : dead) {
            delete object;
        }
    }
}

// ---- Scenes -----------------------------------------------------------------------------------

Scene& World::activeScene() const {
    if (m_active == nullptr) {
        Throw(ErrorKind::InvalidOperation, "no scene is loaded");
    }
    return *m_active;
}

bool World::SetActiveScene(Scene& scene) {
    for (auto& each : m_scenes) {
        if (each.get() == &scene && scene.isLoaded()) {
            ChangeActive(&scene, false);
            return true;
        }
    }
    return false;
}

Scene& World::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name), Scene::Kind::Loaded);
    scene->setLoaded(true);
    Scene& made = *scene;
    m_scenes.push_back(std::move(scene));
    if (m_active == nullptr) {
        m_active = &made;
    }
    return made;
}

void World::UnloadScene(Scene& scene) {
    auto at = std::find_if(m_scenes.begin(), m_scenes.end(),
                           [&](const auto& each) { return each.get() == &scene; });
    if (at == m_scenes.end() || !scene.isLoaded()) {
        return;  // not ours, or a hook of its teardown asked again
    }
    scene.setLoaded(false);
    scene.DestroyAll();
    // The teardown's hooks may have changed the list.
    at = std::find_if(m_scenes.begin(), m_scenes.end(),
                      [&](const auto& each) { return each.get() == &scene; });
    std::unique_ptr<Scene> unloaded = std::move(*at);
    m_scenes.erase(std::find(m_scenes.begin(), m_scenes.end(), nullptr));
    if (m_active == &scene) {
        ChangeActive(m_scenes.empty() ? nullptr : m_scenes.front().get(), true);
    }
    m_sceneUnloaded.Raise(*unloaded);
    if (!inHook()) {
        FreeGraveyard();
    }
}

void World::ChangeActive(Scene* next, bool previousGone) {
    Scene* previous = m_active;
    if (next == previous) {
        return;
    }
    m_active = next;
    if (next) {
        m_activeSceneChanged.Raise(previousGone ? nullptr : previous, *next);
    }
}

Scene& World::persistentScene() {
    return *m_persistent;
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Ref<Component>> targets;
    auto collect = [&](Scene& scene) {
        for (SceneObject* root : scene.GetRootObjects()) {
            std::vector<Component*> found;
            root->GetComponentsInChildren(Component::StaticType(), false, found);
            for (Component* c : found) {
                if (c->isActiveAndEnabled() && !dynamic_cast<Transform*>(c)) {
                    targets.emplace_back(c);
                }
            }
        }
    };
    for (auto& scene : m_scenes) {
        collect(*scene);
    }
    collect(*m_persistent);
    for (auto& ref : targets) {
        if (Component* c = ref.TryGet(); c && c->isActiveAndEnabled()) {
            Guard(c, [&] { hook(*c); });
        }
    }
}

// ---- Messages ---------------------------------------------------------------------------------

void World::PostMessage(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(m_messageLock);
    m_messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void World::DeliverMessages() {
    std::vector<Message> messages;
    {
        std::lock_guard lock(m_messageLock);
        messages.swap(m_messages);
    }
    for (auto& message : messages) {
        SceneObject* target = SceneObject::Find(message.object);
        if (target == nullptr) {
            Log::Warning(fmt::format("message {} to \"{}\": no such object", message.method,
                                     message.object));
            continue;
        }
        if (!target->SendMessage(message.method, message.text)) {
            Log::Warning(fmt::format("message {} to \"{}\" has no receiver", message.method,
                                     message.object));
        }
    }
}

}  // namespace Orrin
