#pragma once
// One HTTP or HTTPS request that runs without blocking the frame. It is sent by `Send` and
// advances only inside `WebRequests::Poll`, which the frame loop calls once a frame; the
// completion callback runs there, on the main thread.
//
// Only "http" and "https" addresses are taken (redirects included), and certificates are always
// verified. A transport failure, a time-out or an HTTP status of 400 and above sets `error`;
// the body that came is kept in every case.
#include "base/Callback.h"
#include "host/web/WebForm.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orrin {

class WebRequest;
struct WebRequestQueue;

struct WebRequestDone : Callback<WebRequestDone, void(WebRequest& request)> {
    using Callback::Callback;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// A GET of `url`.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A POST of the form as `application/x-www-form-urlencoded`; an empty form posts no bytes.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Seconds allowed for connecting, and for any stretch without a byte arriving (rounded up
    /// to whole seconds); 0 means none. Default 60. Set before `Send`.
    void setTimeout(double seconds) { m_timeout = seconds; }
    double timeout() const { return m_timeout; }

    /// Starts the request. The pending list keeps it alive until it is done or aborted.
    /// Throws `InvalidOperation` when it was sent before.
    void Send(WebRequestDone onDone = {});
    /// Stops a request in flight; its callback is never called. Harmless when done.
    void Abort();

    const std::string& url() const { return m_url; }
    const std::string& method() const { return m_method; }
    bool isDone() const { return m_done; }
    /// Empty when the request succeeded.
    const std::string& error() const { return m_error; }
    /// The HTTP status, 0 when no response came.
    long responseCode() const { return m_status; }
    /// The body as bytes and as UTF-8 text.
    const std::string& text() const { return m_body; }
    std::vector<std::uint8_t> data() const { return {m_body.begin(), m_body.end()}; }

private:
    friend class WebRequests;
    friend struct WebRequestQueue;
    WebRequest(std::string method, std::string url, std::string body);
    void Finish(int curlCode);

    std::string m_method;
    std::string m_url;
    std::string m_requestBody;
    double m_timeout = 60.0;
    WebRequestDone m_onDone;
    bool m_sent = false;
    bool m_done = false;
    std::string m_error;
    long m_status = 0;
    std::string m_statusLine;
    std::string m_body;
    void* m_handle = nullptr;
    void* m_headers = nullptr;
    char m_errorBuffer[256] = {};
};

}  // namespace Orrin
