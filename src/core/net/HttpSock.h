#pragma once
// One HTTP/1.1 GET over its own TCP connection: the status line and headers are parsed once
// per connection, and the body bytes go to the subclass as they come.
//
// There is no TLS layer, so "https" and "wss" addresses are refused through the error
// listener instead of being sent in the clear. Header lines go to the info log with the
// values of cookie and credential headers masked. A header block over `kMaxHeaderBytes` raises the
// error listener and closes. A malformed status line throws `Format`, an LF without CR
// `Argument`, from the data handler.
#include "core/net/HttpHeaders.h"
#include "core/net/ReceiveBuffer.h"
#include "core/net/TcpSock.h"

namespace Dorva {

class HttpSock : public TcpSock {
public:
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

    /// Parses `url` (throws `Argument` when it is not an absolute address), keeps the headers
    /// and connects to its host and port.
    void Request(std::string_view url, HttpHeaders headers);

    int statusCode() const { return m_statusCode; }
    const HttpHeaders& responseHeaders() const { return m_responseHeaders; }

protected:
    void OnOpen() override;
    void OnDataReceived(const Bytes& data) override;
    virtual void OnHeadersReceived() {}
    virtual void OnResponseReceived(const Bytes& data) = 0;

    /// Raises the error listener with `text`, then closes without a close event; data that
    /// still comes before the next open is ignored.
    void Fail(const std::string& text);

private:
    void ReadHeaderLine(const std::string& line);

    std::string m_host;
    std::string m_pathAndQuery;
    int m_Port = -1;
    HttpHeaders m_RequestHeaders;
    bool m_HeaderReceived = false;
    ReceiveBuffer m_Stream;
    std::size_t m_headerBytes = 0;
    bool m_failed = false;
    int m_statusCode = 0;
    HttpHeaders m_responseHeaders;
};

}  // namespace Dorva
