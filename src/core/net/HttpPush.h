#pragma once
// An HTTP response kept open as a push channel: each chunk of a chunked body, or each block of
// the Content-Length size, becomes one message event.
//
// A chunk or block over `kMaxBlockBytes` raises the error listener and closes without a close
// event, as a response with neither framing does. A chunk-size line that is not hexadecimal
// throws `Format` from the data handler.
#include "core/net/HttpSock.h"

namespace Dorva {

class HttpPush : public HttpSock {
public:
    static constexpr std::size_t kMaxBlockBytes = 16 * 1024 * 1024;

    /// Requires an "http://" or "https://" address, else raises the error listener at once.
    void Connect(std::string_view url);

protected:
    void OnOpen() override;
    void OnResponseReceived(const Bytes& data) override;

private:
    using TcpSock::Connect;

    std::size_t m_ContentSize = 0;
    ReceiveBuffer m_Stream;
};

}  // namespace Dorva
