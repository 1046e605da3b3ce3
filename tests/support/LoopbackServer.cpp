/*
 * Listens on loopback and gives each accepted connection a worker thread that runs the handler on
 * the raw socket. HttpTestServer supplies a handler that loops: read a request, record it, ask the
 * responder for text, send it, so one connection can carry several requests. The accept thread
 * fills the socket and worker lists under a mutex, and the destructor walks them once that thread
 * has ended. Sockets stay open until then, even after their handler returns.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace Testing {

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below, so servers
    // running side by side do not collide.
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
        throw std::runtime_error("loopback server cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    m_stopping = true;
    // Joined first, so that no socket or worker is added while the lists are walked below.
    m_acceptor.join();
    {
        std::lock_guard lock(m_mutex);
        // Shutting a socket down wakes a handler blocked in recv; without it the joins could wait
        // forever.
        for (int socket : m_sockets) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }
    for (auto& worker : m_workers) {
        worker.join();
    }
    // Closed only after the joins, so a descriptor number cannot be reused while a worker still
    // holds it.
    for (int socket : m_sockets) {
        ::close(socket);
    }
    ::close(m_listener);
}

void LoopbackServer::AcceptLoop() {
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        // The 20 ms timeout bounds how long the loop takes to notice m_stopping.
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0) {
            continue;
        }
        ++m_accepted;
        std::lock_guard lock(m_mutex);
        m_sockets.push_back(socket);
        m_workers.emplace_back([this, socket] {
            // When the handler returns, only the sending side is shut: the peer sees the end of
            // the stream, and the destructor closes the descriptor.
            m_handler(socket);
            ::shutdown(socket, SHUT_WR);
        });
    }
}

bool LoopbackServer::SendAll(int socket, std::string_view data) {
    while (!data.empty()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
        // peer into an error return instead of a SIGPIPE that would end the process.
        ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool LoopbackServer::ReadRequest(int socket, HttpRequestSeen& request) {
    std::string text;
    char buffer[4096];
    std::size_t headerEnd;
    while ((headerEnd = text.find("\r\n\r\n")) == std::string::npos) {
        ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t lineEnd = text.find("\r\n");
    std::string first = text.substr(0, lineEnd);
    std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so 6 - 3 - 1 = 2 characters give "/a".
    request.target = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
    std::size_t at = lineEnd + 2;
    while (at < headerEnd) {
        std::size_t end = text.find("\r\n", at);
        std::string line = text.substr(at, end - at);
        std::size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
        request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
        at = end + 2;
    }
    std::size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
        length = std::stoul(it->second);
    }
    // The read that completed the headers may already hold body bytes; they are kept, and only the
    // rest is received.
    request.body = text.substr(headerEnd + 4);
    while (request.body.size() < length) {
        ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        request.body.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

std::string LoopbackServer::ReadToClose(int socket) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::recv(socket, buffer, sizeof buffer, 0)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// The server is the last member, so it is destroyed first and its threads end while the mutex and
// request list still exist.
HttpTestServer::HttpTestServer(Responder responder)
    : m_responder(std::move(responder)), m_server([this](int socket) {
          HttpRequestSeen request;
          while (LoopbackServer::ReadRequest(socket, request)) {
              {
                  // Released before the responder runs, so a responder may itself call requests().
                  std::lock_guard lock(m_mutex);
                  m_requests.push_back(request);
              }
              std::string response = m_responder(request);
              // An empty response ends the connection without an answer.
              if (response.empty() || !LoopbackServer::SendAll(socket, response)) {
                  return;
              }
              // Headers are added to the map, not replaced as a whole; a Content-Length left from
              // a POST would make the next GET wait for a body.
              request = {};
          }
      }) {}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

std::vector<HttpRequestSeen> HttpTestServer::requests() {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string HttpTestServer::Response(int status, std::string_view reason, std::string_view body,
                                     std::string_view extraHeaders) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    // Each extra header must bring its own CRLF, as the one added next is the blank line.
    text += extraHeaders;
    text += "\r\n";
    text += body;
    return text;
}

}  // namespace Testing
