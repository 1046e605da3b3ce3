#include "core/net/TcpConnection.h"

namespace Dorva {

NetThread::NetThread() : work(asio::make_work_guard(*context)) {
    thread = std::thread([context = context] { context->run(); });
}

NetThread::~NetThread() {
    work.reset();
    context->stop();
    thread.join();
}

TcpConnection::TcpConnection(std::shared_ptr<asio::io_context> context,
                             std::shared_ptr<Sock::Queue> queue, std::uint64_t id)
    : m_context(std::move(context)),
      m_queue(std::move(queue)),
      m_id(id),
      m_resolver(*m_context),
      m_socket(*m_context) {}

void TcpConnection::Push(Sock::SockMsg::Type type, Bytes data, std::string text) {
    std::lock_guard guard(m_queue->lock);
    m_queue->events.push_back({type, std::move(data), std::move(text), m_id});
}

void TcpConnection::Start(std::string host, int port) {
    asio::post(*m_context, [self = shared_from_this(), host = std::move(host), port] {
        if (self->m_closed) {
            return;
        }
        self->m_resolver.async_resolve(
            asio::ip::tcp::v4(), host, std::to_string(port),
            [self](const asio::error_code& error, asio::ip::tcp::resolver::results_type found) {
                if (self->m_closed) {
                    return;
                }
                if (error) {
                    self->Push(Sock::SockMsg::Type::Error, {}, error.message());
                    self->CloseHere(false);
                    return;
                }
                asio::async_connect(
                    self->m_socket, found,
                    [self](const asio::error_code& failure, const asio::ip::tcp::endpoint&) {
                        if (self->m_closed) {
                            return;
                        }
                        if (failure) {
                            self->Push(Sock::SockMsg::Type::Error, {}, failure.message());
                            self->CloseHere(false);
                            return;
                        }
                        self->Push(Sock::SockMsg::Type::Open);
                        self->Receive();
                    });
            });
    });
}

void TcpConnection::Receive() {
    m_socket.async_read_some(
        asio::buffer(m_buffer),
        [self = shared_from_this()](const asio::error_code& error, std::size_t received) {
            if (self->m_closed) {
                return;
            }
            if (received > 0) {
                self->Push(Sock::SockMsg::Type::Message,
                           Bytes(self->m_buffer.begin(), self->m_buffer.begin() + received));
            }
            if (error || received == 0) {
                // The peer's close (end of stream) and a receive error both end the connection.
                self->CloseHere(true);
                return;
            }
            self->Receive();
        });
}

void TcpConnection::Send(std::vector<std::uint8_t> data) {
    asio::post(*m_context, [self = shared_from_this(), data = std::move(data)]() mutable {
        if (self->m_closed) {
            return;
        }
        // One write at a time, in the order asked: two writes in flight could interleave.
        self->m_outgoing.push_back(std::move(data));
        if (self->m_outgoing.size() == 1) {
            self->WriteNext();
        }
    });
}

void TcpConnection::WriteNext() {
    asio::async_write(m_socket, asio::buffer(m_outgoing.front()),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                          if (error) {
                              self->m_outgoing.clear();
                              if (!self->m_closed) {
                                  self->CloseHere(true);
                              }
                              return;
                          }
                          self->m_outgoing.pop_front();
                          if (!self->m_outgoing.empty() && !self->m_closed) {
                              self->WriteNext();
                          }
                      });
}

void TcpConnection::Close(bool fireEvent) {
    if (m_closed.exchange(true)) {
        return;
    }
    if (fireEvent) {
        Push(Sock::SockMsg::Type::Close);
    }
    asio::post(*m_context, [self = shared_from_this()] {
        asio::error_code ignored;
        self->m_resolver.cancel();
        self->m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        self->m_socket.close(ignored);
    });
}

void TcpConnection::CloseHere(bool fireEvent) {
    if (m_closed.exchange(true)) {
        return;
    }
    if (fireEvent) {
        Push(Sock::SockMsg::Type::Close);
    }
    asio::error_code ignored;
    m_resolver.cancel();
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
}

}  // namespace Dorva
