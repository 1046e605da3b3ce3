#include "core/net/HttpPush.h"

#include "base/Error.h"
#include "core/net/HttpHeaderNames.h"

#include <charconv>

namespace Dorva {

namespace {

std::size_t ParseSize(std::string_view text, int base, std::string_view what) {
    text = HttpHeaders::Trim(text);
    std::uint64_t size = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size, base);
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     std::string(what) + " \"" + std::string(text) + "\" is not a size");
    }
    // Too large for the counter also means too large to wait for.
    return error == std::errc::result_out_of_range ? SIZE_MAX : static_cast<std::size_t>(size);
}

std::string TooLarge(std::size_t size) {
    return "push block of " + std::to_string(size) + " bytes exceeds " +
           std::to_string(HttpPush::kMaxBlockBytes);
}

}  // namespace

void HttpPush::Connect(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        NotifyErrorEvent("必须是http://或者https://开头");
        return;
    }
    HttpHeaders headers;
    headers.Add(HttpRequestHeader::AcceptCharset, "UTF-8,*;q=0.5");
    headers.Add(HttpRequestHeader::Connection, "Keep-Alive");
    headers.Add(HttpRequestHeader::CacheControl, "no-cache");
    Request(url, std::move(headers));
}

void HttpPush::OnOpen() {
    m_Stream.Clear();
    m_ContentSize = 0;
    HttpSock::OnOpen();
}

void HttpPush::OnResponseReceived(const Bytes& data) {
    const bool chunked =
        responseHeaders().Contains(HttpResponseHeader::TransferEncoding, "chunked");
    if (!chunked) {
        auto length = responseHeaders().Get(HttpResponseHeader::ContentLength);
        if (!length) {
            Fail(
                "响应头中没有发现 Content-Length 或者 TransferEncoding != 'chunked', 关闭该连接！");
            return;
        }
        m_ContentSize = ParseSize(*length, 10, "Content-Length");
        if (m_ContentSize > kMaxBlockBytes) {
            Fail(TooLarge(m_ContentSize));
            return;
        }
    }
    m_Stream.Append(data);
    std::weak_ptr<char> alive = aliveToken();
    while (true) {
        if (m_ContentSize == 0) {
            auto line = m_Stream.ReadLine();
            if (!line) {
                // A size line never ends: the peer is only filling the buffer.
                if (m_Stream.Available() > kMaxBlockBytes) {
                    Fail(TooLarge(m_Stream.Available()));
                }
                return;
            }
            if (line->empty()) {
                continue;
            }
            m_ContentSize =
                ParseSize(std::string_view(*line).substr(0, line->find(';')), 16, "chunk size");
            if (m_ContentSize == 0) {
                return;
            }
            if (m_ContentSize > kMaxBlockBytes) {
                Fail(TooLarge(m_ContentSize));
                return;
            }
        }
        if (m_Stream.Available() < m_ContentSize) {
            return;
        }
        Bytes block = m_Stream.Read(m_ContentSize);
        m_ContentSize = 0;
        NotifyMessageEvent(block);
        if (alive.expired()) {
            return;
        }
    }
}

}  // namespace Dorva
