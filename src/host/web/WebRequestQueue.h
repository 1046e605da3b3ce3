#pragma once
// Internal to the web folder: the running host's transfer set and the requests in it.
#include <memory>
#include <vector>

namespace Orrin {

class WebRequest;

struct WebRequestQueue {
    WebRequestQueue();
    ~WebRequestQueue();
    void Add(std::shared_ptr<WebRequest> request);
    /// Takes a request out of the transfer set without finishing it.
    void Remove(WebRequest& request);

    void* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> pending;
};

}  // namespace Orrin
