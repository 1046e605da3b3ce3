#pragma once
// Bytes received and not yet consumed, read from the front as CR LF lines or blocks.
#include "core/storage/FileHelper.h"

#include <optional>
#include <span>
#include <string>

namespace Dorva {

class ReceiveBuffer {
public:
    void Append(std::span<const std::uint8_t> bytes);
    std::size_t Available() const { return m_bytes.size() - m_position; }
    void Clear();
    /// The text before the next LF, less the CR assumed before it; null when no LF came yet.
    /// Throws `Argument` for an LF at the read position, which has no CR before it.
    std::optional<std::string> ReadLine();
    /// Exactly `count` bytes; the caller checks `Available` first.
    Bytes Read(std::size_t count);

private:
    Bytes m_bytes;
    std::size_t m_position = 0;
};

}  // namespace Dorva
