/*
 * Keeps the framework's shared state in one `HelperState` service and builds the hidden host
 * object the first time that state is needed. The event accessors, the reload functions and the
 * routine functions reach it through `State()`, which initializes on demand; the folder functions
 * read the service directly, so `Initialize` can use them while it is still working. The engine's
 * callbacks on the hidden behaviour are turned into the matching events. `Reload` needs a
 * scheduler hook set beforehand through `SetNextPass`. The scene helpers work on their arguments
 * alone.
 */
#include "core/framework/DorvaHelper.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/framework/DorvaBehaviour.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Application.h"
#include "host/platform/Input.h"

#include <filesystem>

namespace Dorva {

namespace {

// The host object and its behaviour are held as `Ref` and read with `TryGet`, so users must expect
// null after the object has been destroyed.
struct HelperState {
    bool initialized = false;
    Orrin::Event<OnScreenSizeChanged> onScreenSizeChanged;
    Orrin::Event<Orrin::Action> onReload;
    Orrin::Event<Orrin::Action> onInternalReload;
    Orrin::Event<Orrin::Action> onAppQuit;
    Orrin::Event<BoolEvent> onAppPause;
    Orrin::Event<BoolEvent> onAppFocus;
    Orrin::Event<BoolEvent> onBackButtonPressed;
    Orrin::Ref<Orrin::SceneObject> host;
    Orrin::Ref<DorvaBehaviour> behaviour;
    std::string assetsPath;
    std::string staticAssetsPath;
    std::function<void(const Orrin::Action&)> nextPass;
    Orrin::Action reloadStep;
    // True from the moment the step is handed to the scheduler until the step starts to run.
    bool reloadPending = false;
};

// The flag is set before `Initialize` runs, so code reached from there that asks for an event or
// the host comes back through here without starting a second initialization.
HelperState& State() {
    auto& state = Orrin::Services::Get<HelperState>();
    if (!state.initialized) {
        state.initialized = true;
        DorvaHelper::Initialize();
    }
    return state;
}

}  // namespace

ORRIN_DEFINE_TYPE(DorvaBehaviour, "DorvaHelper.DorvaBehaviour")

void DorvaBehaviour::Update() {
    // Raised when the key is released, not while it is held, and with false as the argument.
    if (Orrin::Input::GetKeyUp(Orrin::KeyCode::Escape)) {
        DorvaHelper::onBackButtonPressed().Raise(false);
    }
}
void DorvaBehaviour::OnApplicationPause(bool paused) {
    DorvaHelper::onAppPause().Raise(paused);
}
void DorvaBehaviour::OnApplicationFocus(bool focused) {
    DorvaHelper::onAppFocus().Raise(focused);
}
void DorvaBehaviour::OnApplicationQuit() {
    DorvaHelper::onAppQuit().Raise();
}

// Sets the flag itself as well, so a direct call counts as the first use and `State()` does not
// run it again. A repeated call stops at the host check.
void DorvaHelper::Initialize() {
    auto& state = Orrin::Services::Get<HelperState>();
    state.initialized = true;
    if (state.host) {
        return;
    }
    // With an error code, a folder that can't be made does not throw, and the host object is still
    // built.
    std::error_code ignored;
    std::filesystem::create_directories(dataPath(), ignored);
    std::filesystem::create_directories(assetsPath(), ignored);
    auto* host = new Orrin::SceneObject("__DORVA__");
    // Modules and routines live on this object, so it has to outlast scene changes.
    Orrin::Object::DontDestroyOnLoad(host);
    // Stored before the component is added, so anything that runs during `AddComponent` already
    // finds the host.
    state.host = host;
    state.behaviour = &host->AddComponent<DorvaBehaviour>();
}

std::string DorvaHelper::persistentDataPath() {
    return Orrin::Application::persistentDataPath();
}
std::string DorvaHelper::dataPath() {
    return persistentDataPath() + "/data";
}

// Built on the first call and cached; an empty cache means not built yet, which is unambiguous
// because the finished path has at least its suffix. `Initialize` calls this, so it takes the
// service directly and not through `State()`.
std::string DorvaHelper::assetsPath() {
    auto& state = Orrin::Services::Get<HelperState>();
    if (state.assetsPath.empty()) {
        state.assetsPath = persistentDataPath() + "/assets";
    }
    return state.assetsPath;
}

// Cached in the same way, but under the application's streaming assets folder instead of the
// persistent one.
std::string DorvaHelper::staticAssetsPath() {
    auto& state = Orrin::Services::Get<HelperState>();
    if (state.staticAssetsPath.empty()) {
        state.staticAssetsPath = Orrin::Application::streamingAssetsPath() + "/StaticAssets";
    }
    return state.staticAssetsPath;
}

std::string DorvaHelper::staticAssetsIndexPath() {
    return staticAssetsPath() + "/VqPkgAssets.dat";
}

Orrin::Event<OnScreenSizeChanged>& DorvaHelper::onScreenSizeChanged() {
    return State().onScreenSizeChanged;
}
Orrin::Event<Orrin::Action>& DorvaHelper::onReload() {
    return State().onReload;
}
Orrin::Event<Orrin::Action>& DorvaHelper::onInternalReload() {
    return State().onInternalReload;
}
Orrin::Event<Orrin::Action>& DorvaHelper::onAppQuit() {
    return State().onAppQuit;
}
Orrin::Event<BoolEvent>& DorvaHelper::onAppPause() {
    return State().onAppPause;
}
Orrin::Event<BoolEvent>& DorvaHelper::onAppFocus() {
    return State().onAppFocus;
}
Orrin::Event<BoolEvent>& DorvaHelper::onBackButtonPressed() {
    return State().onBackButtonPressed;
}

// Null once the host is destroyed: the initialized flag stays set, so `State()` does not build
// another.
Orrin::SceneObject* DorvaHelper::hostObject() {
    return State().host.TryGet();
}

// Replaces any earlier hook. It must be set before the first `Reload`, which throws without it.
void DorvaHelper::SetNextPass(std::function<void(const Orrin::Action&)> schedule) {
    State().nextPass = std::move(schedule);
}

// Coalesces requests: of three calls in one frame, the first marks the reload as pending and
// schedules the step, the other two return at the pending check, and the pass then raises each
// event once.
void DorvaHelper::Reload() {
    auto& state = State();
    if (!state.reloadStep) {
        // One shared step: reloads asked for before the pass run it once.
        state.reloadStep = Orrin::Action([] {
            auto& s = State();
            // Cleared before the events are raised, so a handler that calls `Reload` gets a new
            // pass and is not swallowed as a duplicate.
            s.reloadPending = false;
            s.onInternalReload.Raise();
            s.onReload.Raise();
        });
    }
    if (state.reloadPending) {
        return;
    }
    // Tested before the pending flag is set, so a call that fails here does not block later ones.
    if (!state.nextPass) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "reload needs the scheduler");
    }
    // Set before the hand-over: if the hook ran the step at once, setting the flag afterwards
    // would leave it true and block every later reload.
    state.reloadPending = true;
    state.nextPass(state.reloadStep);
}

// Returns a reference, so a lost host has to throw. Each call adds another component; an existing
// one of the same class is not looked for.
Orrin::Component& DorvaHelper::CreateModule(const Orrin::TypeInfo& type) {
    Orrin::SceneObject* host = hostObject();
    if (host == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject, "the framework's host object is gone");
    }
    return host->AddComponent(type);
}

bool DorvaHelper::IsChild(const Orrin::Transform* parent, const Orrin::Transform* child) {
    if (parent == nullptr || child == nullptr) {
        return false;
    }
    return child->IsChildOf(*parent);
}

Orrin::SceneObject* DorvaHelper::AddChild(Orrin::SceneObject* parent) {
    auto* made = new Orrin::SceneObject("New Object");
    if (parent) {
        // False keeps the local placement instead of the world one, so the new object sits
        // relative to its parent.
        made->transform().SetParent(&parent->transform(), false);
        made->setLayer(parent->layer());
    }
    return made;
}

// Without a template the result is null and nothing is made. Only the copy's top object takes the
// parent's layer; objects below it keep the layers they were copied with, and `SetLayer` is the
// call that reaches them.
Orrin::SceneObject* DorvaHelper::AddChild(Orrin::SceneObject* parent,
                                          const Orrin::SceneObject* sceneObjectTemplate) {
    if (sceneObjectTemplate == nullptr) {
        return nullptr;
    }
    Orrin::SceneObject& copy = Orrin::SceneObject::Copy(*sceneObjectTemplate);
    if (parent) {
        copy.transform().SetParent(&parent->transform(), false);
        copy.setLayer(parent->layer());
    }
    return &copy;
}

Orrin::Component* DorvaHelper::AddChild(Orrin::SceneObject* parent, const Orrin::TypeInfo& type) {
    Orrin::SceneObject* made = AddChild(parent);
    // Named before the component is added, so code that runs during `AddComponent` sees the final
    // name.
    made->setName(std::string(type.shortName()));
    return &made->AddComponent(type);
}

void DorvaHelper::RemoveChildren(Orrin::SceneObject* parent) {
    if (parent) {
        RemoveChildren(&parent->transform());
    }
}

void DorvaHelper::RemoveChildren(Orrin::Transform* parent) {
    if (parent == nullptr) {
        return;
    }
    // Goes from the last child to the first, so the indices still to be visited stay valid even if
    // a destroyed child leaves the list at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        Orrin::Object::Destroy(&parent->GetChild(i).sceneObject());
    }
}

void DorvaHelper::Destroy(Orrin::Object* object) {
    Orrin::Object::Destroy(object);
}

void DorvaHelper::SetLayer(Orrin::SceneObject* sceneObject, int layer) {
    if (sceneObject == nullptr) {
        return;
    }
    sceneObject->setLayer(layer);
    for (Orrin::Transform* child : sceneObject->transform().children()) {
        SetLayer(&child->sceneObject(), layer);
    }
}

// Null also while the behaviour is inactive or disabled, not just when it is gone;
// `StartCoroutine` then starts nothing.
Orrin::ScriptComponent* DorvaHelper::routineHost() {
    DorvaBehaviour* behaviour = State().behaviour.TryGet();
    return behaviour && behaviour->isActiveAndEnabled() ? behaviour : nullptr;
}

Orrin::RoutineHandle DorvaHelper::StartCoroutine(Orrin::Routine routine) {
    return StartCoroutine(routine.TakeBody());
}

// Takes ownership of the body. Without a usable host the body is destroyed unrun and the caller
// gets a default handle.
Orrin::RoutineHandle DorvaHelper::StartCoroutine(std::unique_ptr<Orrin::RoutineBody> routine) {
    Orrin::ScriptComponent* host = routineHost();
    return host ? host->StartRoutine(std::move(routine)) : Orrin::RoutineHandle();
}

void DorvaHelper::StopCoroutine(const Orrin::RoutineHandle& routine) {
    // Reads the behaviour directly and not through `routineHost`, so routines can be stopped while
    // it is disabled.
    if (DorvaBehaviour* behaviour = State().behaviour.TryGet()) {
        behaviour->StopRoutine(routine);
    }
}

}  // namespace Dorva
