#pragma once
// Reads the language files: "key = value" lines into a table, and the header row of a
// comma-separated table of languages.
//
// A line ends at a line feed or a carriage return; bytes below the blank are skipped before
// each line, so empty lines and CRLF pairs vanish. The reader never fails: a line it cannot use
// is skipped. Input is taken as UTF-8 and kept byte for byte.
#include "base/Dictionary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    explicit ByteReader(std::string_view text)
        : m_bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) {}

    bool canRead() const;
    /// The next line, without its end; none at the end of the input.
    std::optional<std::string> ReadLine();

    /// Every "key=value" line: split at the first "=", key and value trimmed, "\n" pairs in the
    /// value made line feeds. Lines starting with "//" and lines with nothing before or after
    /// the "=" are skipped; a later key replaces an earlier one.
    Orrin::Dictionary<std::string, std::string> ReadDictionary();
    /// The cells of the next line, commas outside double quotes separating them. None at the
    /// end of the input.
    std::optional<std::vector<std::string>> ReadCSV();

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
};

}  // namespace Dorva
