#pragma once
// A TCP server on 127.0.0.1 for tests that talk to a real peer. Each accepted connection runs
// the handler on its own thread; the server stops and joins them when it is destroyed.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// One request as the server read it: method, target, headers (names in lower case), body.
struct HttpRequestSeen {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

class LoopbackServer {
public:
    using Handler = std::function<void(int socket)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    int accepted() const { return m_accepted.load(); }

    /// Writes all of `data`; false when the peer went away.
    static bool SendAll(int socket, std::string_view data);
    /// Reads one request with its Content-Length body; false on a close before it is whole.
    static bool ReadRequest(int socket, HttpRequestSeen& request);
    /// Reads until the peer closes; returns what came.
    static std::string ReadToClose(int socket);

private:
    void AcceptLoop();

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};

/// A loopback HTTP server whose handler answers each request with a whole response text, and
/// which keeps the requests it saw.
class HttpTestServer {
public:
    using Responder = std::function<std::string(const HttpRequestSeen&)>;
    explicit HttpTestServer(Responder responder);

    int port() const { return m_server.port(); }
    std::string Url(std::string_view path) const;
    std::vector<HttpRequestSeen> requests();

    /// A full response with a Content-Length body.
    static std::string Response(int status, std::string_view reason, std::string_view body,
                                std::string_view extraHeaders = {});

private:
    Responder m_responder;
    std::mutex m_mutex;
    std::vector<HttpRequestSeen> m_requests;
    LoopbackServer m_server;
};

}  // namespace Testing
