/*
 * Runs HTTP requests through libcurl, with one easy handle per request and a multi handle in the
 * queue that drives them together. `Send` configures the handle and gives the queue shared
 * ownership of the request, `OnBody` and `OnHeader` fill its members as data arrives, and `Finish`
 * turns the outcome into a status and an error text. `Abort` ends a request early and takes it out
 * of the queue.
 */
#include "host/web/WebRequest.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/web/WebRequestQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Orrin {

namespace {

// libcurl treats any return value other than the number of bytes offered as a failure and ends the
// transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // The last status line wins: redirects and interim answers come before it.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        *static_cast<std::string*>(user) = std::string(line);
    }
    return size * count;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebRequestQueue::WebRequestQueue() {
    InitCurlOnce();
    multi = curl_multi_init();
}

// `Abort` can call back into `Remove`, which erases from `pending`. Swapping the list out first
// keeps this loop's vector unchanged and the requests alive until it is done.
WebRequestQueue::~WebRequestQueue() {
    std::vector<std::shared_ptr<WebRequest>> left;
    left.swap(pending);
    for (auto& request : left) {
        request->Abort();
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

// The shared pointer in `pending` keeps the request alive while libcurl holds pointers into it.
// The handle is read first, because the move empties `request`.
void WebRequestQueue::Add(std::shared_ptr<WebRequest> request) {
    curl_multi_add_handle(static_cast<CURLM*>(multi), static_cast<CURL*>(request->m_handle));
    pending.push_back(std::move(request));
}

void WebRequestQueue::Remove(WebRequest& request) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi), static_cast<CURL*>(request.m_handle));
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const auto& p) { return p.get() == &request; });
    if (it != pending.end()) {
        // This may release the last owner, so `request` must not be used afterwards.
        pending.erase(it);
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), form.Encode()));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : m_method(std::move(method)), m_url(std::move(url)), m_requestBody(std::move(body)) {}

// The easy handle goes first, as it refers to the header list until it is cleaned up.
WebRequest::~WebRequest() {
    if (m_handle != nullptr) {
        curl_easy_cleanup(static_cast<CURL*>(m_handle));
    }
    curl_slist_free_all(static_cast<curl_slist*>(m_headers));
}

// A request can be sent once. It must be owned by a shared pointer, as those from `Get` and `Post`
// are, or `shared_from_this` throws.
void WebRequest::Send(WebRequestDone onDone) {
    if (m_sent) {
        Throw(ErrorKind::InvalidOperation, "the web request was sent already");
    }
    m_sent = true;
    m_onDone = std::move(onDone);
    // Fetched before the easy handle is made, because the queue's constructor performs libcurl's
    // global setup.
    auto& queue = Services::Get<WebRequestQueue>();
    CURL* curl = curl_easy_init();
    m_handle = curl;
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // From here libcurl is given addresses of members, so they must stay in place until the handle
    // is removed or cleaned up.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &m_body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &m_statusLine);
    if (m_timeout > 0) {
        // A limit on connecting and on silence, not on the whole transfer: a large download on a
        // slow link goes on for as long as bytes keep arriving.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeout * 1000));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                         std::max(1L, static_cast<long>(std::ceil(m_timeout))));
    }
    if (m_method == "POST") {
        auto* headers = curl_slist_append(
            nullptr, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
        // libcurl does not copy the list, so it is kept for the destructor to free.
        m_headers = headers;
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The body is not copied either: `m_requestBody` must not change during the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, m_requestBody.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(m_requestBody.size()));
    }
    queue.Add(shared_from_this());
}

void WebRequest::Abort() {
    if (!m_sent || m_done) {
        return;
    }
    m_done = true;
    // Dropping the callback means an aborted request does not report back, and releases whatever
    // the callback had captured.
    m_onDone = {};
    if (m_error.empty()) {
        m_error = "Request aborted";
    }
    if (auto* queue = Services::Find<WebRequestQueue>()) {
        // Comes last, since the queue may hold the only reference to this object.
        queue->Remove(*this);
    }
}

void WebRequest::Finish(int curlCode) {
    m_done = true;
    curl_easy_getinfo(static_cast<CURL*>(m_handle), CURLINFO_RESPONSE_CODE, &m_status);
    auto code = static_cast<CURLcode>(curlCode);
    // The buffer holds the more specific message when libcurl wrote one; the general text for the
    // code stands in otherwise.
    if (code != CURLE_OK) {
        m_error = m_errorBuffer[0] != '\0' ? std::string(m_errorBuffer)
                                           : std::string(curl_easy_strerror(code));
    } else if (m_status >= 400) {
        // To libcurl a 404 is a completed transfer, so it is made an error here: the status line,
        // such as "HTTP/1.1 404 Not Found", or "HTTP 404" without one.
        m_error = m_statusLine.empty() ? "HTTP " + std::to_string(m_status) : m_statusLine;
    }
}

}  // namespace Orrin
