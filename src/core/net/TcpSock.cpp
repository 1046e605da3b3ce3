#include "core/net/TcpSock.h"

#include "base/Services.h"
#include "core/net/TcpConnection.h"

namespace Dorva {

TcpSock::TcpSock() = default;

TcpSock::~TcpSock() {
    if (m_Socket) {
        m_Socket->Close(false);
    }
}

void TcpSock::Connect(std::string_view host, int port) {
    CloseSocket(false);
    if (m_Socket) {
        m_Socket->Close(false);
        m_Socket.reset();
    }
    setReadyState(ReadyState::Connecting);
    std::uint64_t id = ++m_nextConnection;
    setCurrentConnection(id);
    if (port < 0 || port > 65535) {
        PushSocketMsg(SockMsg::Type::Error, {}, "port " + std::to_string(port) + " is out of range",
                      id);
        return;
    }
    auto& net = Orrin::Services::Get<NetThread>();
    m_Socket = std::make_shared<TcpConnection>(net.context, queue(), id);
    m_Socket->Start(std::string(host), port);
}

void TcpSock::Send(std::string_view data) {
    Send(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

void TcpSock::Send(std::span<const std::uint8_t> data) {
    if (data.size() <= static_cast<std::size_t>(INT32_MAX)) {
        Send(data, 0, static_cast<int>(data.size()));
    }
}

void TcpSock::Send(std::span<const std::uint8_t> data, int offset, int size) {
    if (data.data() == nullptr || !connected() || size <= 0 || offset < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) > data.size()) {
        return;
    }
    if (m_Socket) {
        m_Socket->Send({data.begin() + offset, data.begin() + offset + size});
    }
}

void TcpSock::CloseSocket(bool fireEvent) {
    if (readyState() != ReadyState::Connecting && readyState() != ReadyState::Connected) {
        return;
    }
    setReadyState(ReadyState::Closing);
    if (m_Socket) {
        // A close the network thread already made (peer gone, error) has queued its own event.
        m_Socket->Close(fireEvent);
        m_Socket.reset();
    }
    if (!fireEvent) {
        setCurrentConnection(0);
    }
}

}  // namespace Dorva
