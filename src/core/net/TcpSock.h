#pragma once
// A `Sock` over an asynchronous IPv4 TCP connection. Names are resolved and every socket
// operation runs on the host's network thread; the main thread only posts work there and
// reads events in `OnTick`.
//
// Connect failures arrive as an `Error` event, with the socket closed; a receive or send error
// and the peer's close arrive as one `Close` event. Sends while not `Connected` are dropped.
#include "core/net/Sock.h"

#include <memory>
#include <span>
#include <string_view>

namespace Dorva {

class TcpConnection;

class TcpSock : public Sock {
public:
    static constexpr std::size_t kReceiveBufferSize = 8192;

    TcpSock();
    ~TcpSock() override;

    /// Closes any current connection without an event, then connects to host and port.
    void Connect(std::string_view host, int port);
    void Send(std::string_view data);
    void Send(std::span<const std::uint8_t> data);
    /// Sends `size` bytes from `offset`; nothing when the range is outside the data, empty,
    /// or the socket is not `Connected`.
    void Send(std::span<const std::uint8_t> data, int offset, int size);
    void Close(bool fireEvent) override { CloseSocket(fireEvent); }
    /// Only from `Connecting` or `Connected`: `Closing`, then with `fireEvent` a `Close` event
    /// on the next drain; without it the state stays `Closing` until the next `Connect`.
    void CloseSocket(bool fireEvent);

private:
    std::shared_ptr<TcpConnection> m_Socket;
    std::uint64_t m_nextConnection = 0;
};

}  // namespace Dorva
