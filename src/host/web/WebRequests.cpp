/*
 * Drives the transfers held by the WebRequestQueue service: a poll advances the curl multi handle,
 * finishes the requests curl reports as done, takes them off the queue and then runs their
 * callbacks. With no queue or nothing pending it returns at once.
 */
#include "host/web/WebRequests.h"

#include "base/Services.h"
#include "host/platform/Log.h"
#include "host/web/WebRequest.h"
#include "host/web/WebRequestQueue.h"

#include <curl/curl.h>

namespace Orrin {

void WebRequests::Poll() {
    auto* queue = Services::Find<WebRequestQueue>();
    if (queue == nullptr || queue->pending.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(queue->multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    // These shared pointers keep the finished requests alive once the queue drops them. Removal
    // waits until the message loop has ended, because taking a handle out of the set invalidates
    // the message being read.
    std::vector<std::shared_ptr<WebRequest>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        for (const auto& request : queue->pending) {
            if (request->m_handle == message->easy_handle) {
                request->Finish(message->data.result);
                finished.push_back(request);
                break;
            }
        }
    }
    for (const auto& request : finished) {
        queue->Remove(*request);
    }
    // Callbacks run last: they may send new requests or abort others.
    for (const auto& request : finished) {
        WebRequestDone onDone = std::move(request->m_onDone);
        try {
            onDone(*request);
        } catch (const std::exception& error) {
            Log::Exception(error, "web request callback");
        }
    }
}

std::size_t WebRequests::pending() {
    auto* queue = Services::Find<WebRequestQueue>();
    return queue == nullptr ? 0 : queue->pending.size();
}

}  // namespace Orrin
