#include "core/net/ReceiveBuffer.h"

#include "base/Error.h"

#include <algorithm>

namespace Dorva {

void ReceiveBuffer::Append(std::span<const std::uint8_t> bytes) {
    // Drop what was consumed once it outweighs what is left, so the buffer stays small.
    if (m_position > 0 && m_position >= Available()) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
        m_position = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ReceiveBuffer::Clear() {
    m_bytes.clear();
    m_position = 0;
}

std::optional<std::string> ReceiveBuffer::ReadLine() {
    auto start = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position);
    auto lf = std::find(start, m_bytes.end(), std::uint8_t('\n'));
    if (lf == m_bytes.end()) {
        return std::nullopt;
    }
    if (lf == start) {
        Orrin::ThrowArgument("line", "ends without CR");
    }
    std::string line(start, lf - 1);
    m_position = static_cast<std::size_t>(lf - m_bytes.begin()) + 1;
    return line;
}

Bytes ReceiveBuffer::Read(std::size_t count) {
    count = std::min(count, Available());
    auto start = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position);
    Bytes out(start, start + static_cast<std::ptrdiff_t>(count));
    m_position += count;
    return out;
}

}  // namespace Dorva
