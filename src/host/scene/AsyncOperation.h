#pragma once
// An operation that finishes over several frames: a scene load or unload. A routine waits for
// it with `co_await Orrin::Until(operation)`.
//
// Held by `Shared`: the loader keeps one hold until the operation is done, callers keep theirs
// as long as they like.
#include "base/Callback.h"
#include "host/object/Routine.h"
#include "host/object/Scene.h"

#include <string>

namespace Orrin {

class AsyncOperation;

struct OperationCompleted : Callback<OperationCompleted, void(AsyncOperation&)> {
    using Callback::Callback;
};

class AsyncOperation : public Waitable {
public:
    bool isDone() const override { return m_done; }
    /// 0 to 1. A load that may not activate yet stops at 0.9.
    float progress() const { return m_progress; }
    /// False holds a load at 0.9, its objects built but not yet in play, until set again.
    /// Operations queued after it wait too.
    bool allowSceneActivation() const { return m_allowActivation; }
    void setAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    /// Of the operations that have not started, the one with the highest priority goes first.
    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }

    /// Raised once, when the operation finishes.
    Event<OperationCompleted>& completed() { return m_completed; }
    /// Why the operation failed, or empty. A failed operation is done.
    const std::string& error() const { return m_error; }
    /// The scene loaded, once done; null for an unload or a failure.
    Scene* scene() const { return m_scene.TryGet(); }

protected:
    friend class Scenes;
    friend struct SceneQueue;
    AsyncOperation() = default;
    void Finish(std::string error = {});

    float m_progress = 0;
    bool m_done = false;
    bool m_allowActivation = true;
    int m_priority = 0;
    std::string m_error;
    Ref<Scene> m_scene;
    Event<OperationCompleted> m_completed;
};

}  // namespace Orrin
