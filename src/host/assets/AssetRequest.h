#pragma once
// A load that finishes in a later frame: a bundle's asset, a built-in resource, or the pass
// that unloads unused assets. A routine waits for it with `co_await Orrin::Until(request)`.
//
// Held by `Shared`. The work runs at the start of the update phase of the next frame, in the
// order the requests were made; a request made while requests finish waits for the frame
// after.
#include "host/object/Object.h"
#include "host/object/Routine.h"

#include <functional>
#include <vector>

namespace Orrin {

class AssetRequest final : public Waitable {
public:
    using Work = std::function<Object*()>;
    using Done = std::function<void(Object* asset)>;

    /// Queues `work` for the next frame. Its exceptions are logged and the request finishes
    /// with no asset.
    static Shared<AssetRequest> Start(Work work);

    bool isDone() const override { return m_done; }
    /// The object loaded, once done; null before and when nothing was found.
    Object* asset() const { return m_asset.TryGet(); }
    /// Runs `done` when the request finishes, or at once when it has.
    void OnDone(Done done);

    /// Finishes every queued request now; the frame does this by itself.
    static void FinishQueued();

private:
    AssetRequest() = default;
    void Finish(Object* asset);

    bool m_done = false;
    Ref<Object> m_asset;
    std::vector<Done> m_waiting;
    Work m_work;
};

}  // namespace Orrin
