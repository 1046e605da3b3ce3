/*
 * Runs scene loads as coroutines and reports their progress from a per-frame task. Both
 * asynchronous forms prepare the scene through `Assets::LoadScene`, then publish the host's
 * operation in one shared `LoadingState`, where `Update` and `asyncOperation` read it. Only
 * `LoadScene` registers the task and a progress callback, and its routine removes them when the
 * load ends.
 */
#include "core/scenes/Loading.h"

#include "base/Services.h"
#include "core/assets/Assets.h"
#include "core/framework/DorvaHelper.h"
#include "core/framework/Util.h"
#include "core/scheduling/Scheduler.h"
#include "host/scene/AsyncOperation.h"

namespace Dorva {

namespace {

struct LoadingState {
    Orrin::Shared<Orrin::AsyncOperation> asyncOperation;
    LoadingProgress progress;
    // One callback for the per-frame task, so that the load that ends removes the one added.
    Orrin::Action update = Orrin::Action([] { Loading::Update(); });
};

LoadingState& State() {
    return Orrin::Services::Get<LoadingState>();
}

// Takes its arguments by value, because the routine goes on after the caller's references may have
// ended.
Orrin::Routine LoadRoutine(std::string name, Orrin::LoadSceneMode mode, Orrin::Action finish,
                           bool delay) {
    if (delay) {
        // `LoadScene` has just asked for the "empty" scene; two frame ends pass before the target
        // load begins.
        co_await Orrin::EndOfFrame();
        co_await Orrin::EndOfFrame();
    }
    Assets::LoadScene(name);
    State().asyncOperation = Orrin::Scenes::LoadSceneAsync(name, mode);
    // Keeps a handle of its own, since another load may overwrite the shared one during the wait.
    Orrin::Shared<Orrin::AsyncOperation> load = State().asyncOperation;
    co_await Orrin::Until(*load);
    co_await Orrin::EndOfFrame();
    LoadingState& state = State();
    Scheduler::Remove(state.update);
    state.asyncOperation = {};
    state.progress = {};
    // Called after the shared state is cleared, so a callback that starts the next `LoadScene`
    // does not have its new progress and task wiped.
    if (finish) {
        finish();
    }
}

Orrin::Routine AdditiveRoutine(std::string name, std::string path, Orrin::LoadSceneMode mode,
                               bool isActive, std::vector<std::string> strs, Orrin::Action finish) {
    Assets::LoadScene(path);
    State().asyncOperation = Orrin::Scenes::LoadSceneAsync(path, mode);
    Orrin::Shared<Orrin::AsyncOperation> load = State().asyncOperation;
    co_await Orrin::Until(*load);
    // The scene is loaded by `path` but switched off by `name`, so both must mean the same scene.
    // This waits for the load, and `finish` then sees the scene already switched off.
    if (!isActive) {
        Util::SetSceneActive(name, false, strs);
    }
    if (finish) {
        finish();
    }
}

Orrin::Routine ExecuteRoutine(Orrin::Action executeAction, Orrin::Action finish) {
    if (executeAction) {
        executeAction();
    }
    // `finish` comes a frame after the action, even when there is no action.
    co_await Orrin::NextFrame();
    if (finish) {
        finish();
    }
}

}  // namespace

void Loading::LoadScene(const std::string& name, const LoadingProgress& pro,
                        Orrin::LoadSceneMode mode, const Orrin::Action& finish,
                        bool useInterEmptyScene) {
    if (useInterEmptyScene) {
        // Loaded as `Single` whatever `mode` says, so an additive target with this option does not
        // keep the scenes open before it.
        Orrin::Scenes::LoadScene("empty", Orrin::LoadSceneMode::Single);
    }
    DorvaHelper::StartCoroutine(LoadRoutine(name, mode, finish, useInterEmptyScene));
    LoadingState& state = State();
    // There is one slot for progress: a second call replaces the callback of a load still running.
    state.progress = pro;
    Scheduler::Update(state.update);
}

void Loading::DirectLoadScene(const std::string& path, Orrin::LoadSceneMode mode) {
    Assets::LoadScene(path);
    Orrin::Scenes::LoadScene(path, mode);
}

void Loading::LoadSceneAsync(const std::string& name, const std::string& path,
                             Orrin::LoadSceneMode mode, bool isActive,
                             const std::vector<std::string>& strs, const Orrin::Action& finish) {
    DorvaHelper::StartCoroutine(AdditiveRoutine(name, path, mode, isActive, strs, finish));
}

void Loading::AsyncExecute(const Orrin::Action& executeAction, const Orrin::Action& finish) {
    DorvaHelper::StartCoroutine(ExecuteRoutine(executeAction, finish));
}

Orrin::AsyncOperation* Loading::asyncOperation() {
    return State().asyncOperation.TryGet();
}

void Loading::Update() {
    LoadingState& state = State();
    // Both are needed: during the wait after the empty scene a callback can be set while no
    // operation exists yet.
    if (state.progress && state.asyncOperation) {
        state.progress(state.asyncOperation->progress());
    }
}

}  // namespace Dorva
