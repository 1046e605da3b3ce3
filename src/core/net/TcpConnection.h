#pragma once
// Internal to the net folder: one TCP connection and the network thread that drives it. A
// connection outlives its socket object while operations are pending; it reports to the
// socket's queue under the connection's own id.
#include "core/net/Sock.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <thread>

namespace Dorva {

/// The host's network thread and its context, made at first use.
struct NetThread {
    NetThread();
    ~NetThread();
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;
};

class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(std::shared_ptr<asio::io_context> context, std::shared_ptr<Sock::Queue> queue,
                  std::uint64_t id);

    void Start(std::string host, int port);
    void Send(std::vector<std::uint8_t> data);
    /// Closes the socket once; the first close with `fireEvent` queues the `Close` event.
    void Close(bool fireEvent);
    bool closed() const { return m_closed.load(); }

private:
    void Receive();
    void WriteNext();
    void Push(Sock::SockMsg::Type type, Bytes data = {}, std::string text = {});
    void CloseHere(bool fireEvent);

    std::shared_ptr<asio::io_context> m_context;
    std::shared_ptr<Sock::Queue> m_queue;
    std::uint64_t m_id;
    asio::ip::tcp::resolver m_resolver;
    asio::ip::tcp::socket m_socket;
    std::array<std::uint8_t, 8192> m_buffer{};
    std::deque<std::vector<std::uint8_t>> m_outgoing;  // on the network thread only
    std::atomic<bool> m_closed{false};
};

}  // namespace Dorva
