/*
 * Queues loads and finishes them together in a later update. Start stores the work and installs
 * the frame hook on first use; FinishQueued runs each work and passes the result to Finish, which
 * wakes the waiting callbacks.
 */
#include "host/assets/AssetRequest.h"

#include "base/Services.h"
#include "host/object/World.h"
#include "host/platform/Log.h"

#include <exception>

namespace Orrin {

namespace {

struct RequestQueue {
    // Counted holds, so a request whose caller has dropped it still runs.
    std::vector<Shared<AssetRequest>> queued;
    bool installed = false;
};

}  // namespace

Shared<AssetRequest> AssetRequest::Start(Work work) {
    auto& queue = Services::Get<RequestQueue>();
    if (!queue.installed) {
        queue.installed = true;
        World::Current().Install(Phase::Update, -1000, [] { FinishQueued(); });
    }
    Shared<AssetRequest> request(new AssetRequest());
    request->m_work = std::move(work);
    queue.queued.push_back(request);
    return request;
}

void AssetRequest::FinishQueued() {
    auto* queue = Services::Find<RequestQueue>();
    if (queue == nullptr || queue->queued.empty()) {
        return;
    }
    std::vector<Shared<AssetRequest>> due;
    // Swapped out first, so a request made by the work or a callback lands in the emptied queue
    // and waits for the next call.
    due.swap(queue->queued);
    for (Shared<AssetRequest>& request : due) {
        Object* asset = nullptr;
        try {
            Work work = std::move(request->m_work);
            asset = work ? work() : nullptr;
        } catch (const std::exception& error) {
            Log::Exception(error, "asset request");
        }
        request->Finish(asset);
    }
}

void AssetRequest::OnDone(Done done) {
    if (m_done) {
        done(asset());
    } else {
        m_waiting.push_back(std::move(done));
    }
}

void AssetRequest::Finish(Object* asset) {
    m_asset = asset;
    m_done = true;
    // m_done is already set, so a callback that calls OnDone on this request is answered at once
    // and m_waiting does not grow during the loop.
    std::vector<Done> waiting;
    waiting.swap(m_waiting);
    for (Done& done : waiting) {
        // Read anew for each callback, so once one of them destroys the asset the later ones get
        // null.
        done(m_asset.TryGet());
    }
}

}  // namespace Orrin
