#include "core/net/HttpSock.h"

#include "base/Error.h"
#include "core/net/HttpHeaderNames.h"
#include "host/platform/Log.h"

#include <charconv>

namespace Dorva {

namespace {

struct Address {
    std::string scheme;
    std::string host;
    int port = -1;
    std::string pathAndQuery;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

int DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") {
        return 80;
    }
    if (scheme == "https" || scheme == "wss") {
        return 443;
    }
    return -1;
}

Address Parse(std::string_view url) {
    Address address;
    std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        Orrin::ThrowArgument("url", "is not an absolute address");
    }
    address.scheme = Lower(url.substr(0, separator));
    std::string_view rest = url.substr(separator + 3);
    std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view tail = pathStart == std::string_view::npos ? "" : rest.substr(pathStart);
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        std::string_view digits = authority.substr(colon + 1);
        int port = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            port < 0 || port > 65535) {
            Orrin::ThrowArgument("url", "has an invalid port");
        }
        address.port = port;
        authority = authority.substr(0, colon);
    } else {
        address.port = DefaultPort(address.scheme);
    }
    if (authority.empty()) {
        Orrin::ThrowArgument("url", "has no host");
    }
    address.host = std::string(authority);
    if (std::size_t hash = tail.find('#'); hash != std::string_view::npos) {
        tail = tail.substr(0, hash);
    }
    address.pathAndQuery =
        tail.empty() || tail.front() != '/' ? "/" + std::string(tail) : std::string(tail);
    return address;
}

bool IsSecret(std::string_view name) {
    for (std::string_view secret :
         {HttpRequestHeader::Cookie, HttpRequestHeader::Cookie2, HttpResponseHeader::SetCookie,
          HttpResponseHeader::SetCookie2, HttpRequestHeader::Authorization,
          HttpRequestHeader::ProxyAuthorization, HttpResponseHeader::WwwAuthenticate,
          HttpResponseHeader::ProxyAuthenticate}) {
        if (HttpHeaders::SameName(name, secret)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void HttpSock::Request(std::string_view url, HttpHeaders headers) {
    Address address = Parse(url);
    if (address.scheme == "https" || address.scheme == "wss") {
        NotifyErrorEvent(address.scheme + ":// addresses are refused: this connection has no TLS");
        return;
    }
    m_host = address.host;
    m_pathAndQuery = address.pathAndQuery;
    m_Port = address.port;
    m_RequestHeaders = std::move(headers);
    Connect(m_host, m_Port);
}

void HttpSock::OnOpen() {
    std::string request = "GET " + m_pathAndQuery + " HTTP/1.1\r\n";
    request += "Host: " + m_host + ":" + std::to_string(m_Port) + "\r\n";
    request += m_RequestHeaders.ToString();
    Send(request);
    m_Stream.Clear();
    m_HeaderReceived = false;
    m_headerBytes = 0;
    m_failed = false;
    m_statusCode = 0;
    m_responseHeaders.Clear();
    NotifyOpenEvent();
}

void HttpSock::Fail(const std::string& text) {
    m_failed = true;
    std::weak_ptr<char> alive = aliveToken();
    NotifyErrorEvent(text);
    if (!alive.expired()) {
        Close(false);
    }
}

void HttpSock::ReadHeaderLine(const std::string& line) {
    if (line.starts_with("HTTP")) {
        std::size_t first = line.find(' ');
        std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        std::string_view word = first == std::string::npos
                                    ? std::string_view()
                                    : std::string_view(line).substr(first + 1, second - first - 1);
        int status = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), status);
        if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
            Orrin::Throw(Orrin::ErrorKind::Format, "status line \"" + line + "\" has no status");
        }
        m_statusCode = status;
        Orrin::Log::Info(line);
        return;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        m_responseHeaders.Add(line, "(empty)");
        Orrin::Log::Info(line);
        return;
    }
    m_responseHeaders.AddRaw(line);
    std::string_view name = std::string_view(line).substr(0, colon);
    Orrin::Log::Info(
        std::string(name) + ":" +
        (IsSecret(HttpHeaders::Trim(name)) ? std::string(" ***") : line.substr(colon + 1)));
}

void HttpSock::OnDataReceived(const Bytes& data) {
    if (m_failed) {
        return;
    }
    if (m_HeaderReceived) {
        OnResponseReceived(data);
        return;
    }
    m_Stream.Append(data);
    m_headerBytes += data.size();
    while (auto line = m_Stream.ReadLine()) {
        if (line->empty()) {
            m_HeaderReceived = true;
            std::weak_ptr<char> alive = aliveToken();
            OnHeadersReceived();
            if (!alive.expired() && m_Stream.Available() > 0) {
                OnResponseReceived(m_Stream.Read(m_Stream.Available()));
            }
            return;
        }
        ReadHeaderLine(*line);
    }
    if (m_headerBytes > kMaxHeaderBytes) {
        Fail("response headers exceed " + std::to_string(kMaxHeaderBytes) + " bytes");
    }
}

}  // namespace Dorva
