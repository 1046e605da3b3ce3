/*
 * Walks a byte span with a single offset that moves only forward, so lines are consumed in the
 * order the calls are made. ReadLine does all the advancing; ReadDictionary drains it to the end
 * of the input, while ReadCSV takes one line from it. The span is not a copy, so its bytes must
 * outlive the reader, whereas the returned strings own their text.
 */
#include "ui/widgets/locale/ByteReader.h"

namespace Dorva {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone ends here; substr would throw on a start of npos.
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string CollapseQuotes(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        out += cell[i];
        // Skips the second quote of a pair, so a""b becomes a"b.
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') {
            ++i;
        }
    }
    return out;
}

}  // namespace

// May be true with only line ends left: after one ReadLine on "a\n\n" the offset is 2 of 3, yet
// the next ReadLine gives none.
bool ByteReader::canRead() const {
    return m_offset < m_bytes.size();
}

std::optional<std::string> ByteReader::ReadLine() {
    // The bytes are unsigned, so UTF-8 bytes of 128 and up are not taken for control bytes.
    // Leading tabs are dropped too.
    while (m_offset < m_bytes.size() && m_bytes[m_offset] < 32) {
        ++m_offset;
    }
    if (m_offset >= m_bytes.size()) {
        return std::nullopt;
    }
    std::size_t start = m_offset;
    while (m_offset < m_bytes.size() && m_bytes[m_offset] != '\n' && m_bytes[m_offset] != '\r') {
        ++m_offset;
    }
    std::string line(reinterpret_cast<const char*>(m_bytes.data()) + start, m_offset - start);
    // Steps over one terminator; the line feed of a CRLF pair falls to the next call's skip loop.
    if (m_offset < m_bytes.size()) {
        ++m_offset;
    }
    return line;
}

Orrin::Dictionary<std::string, std::string> ByteReader::ReadDictionary() {
    Orrin::Dictionary<std::string, std::string> table;
    while (std::optional<std::string> line = ReadLine()) {
        std::string_view text = *line;
        if (text.starts_with("//")) {
            continue;
        }
        std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == text.size()) {
            continue;
        }
        std::string key(Trim(text.substr(0, equals)));
        table.Set(std::move(key), Unescape(Trim(text.substr(equals + 1))));
    }
    return table;
}

std::optional<std::vector<std::string>> ByteReader::ReadCSV() {
    std::optional<std::string> read = ReadLine();
    if (!read) {
        return std::nullopt;
    }
    // The line is already cut, so line feeds made here stay inside their cell.
    const std::string line = Unescape(*read);
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (true) {
        if (at < line.size() && line[at] == '"') {
            // A quoted cell runs to a quote that is not doubled; doubled quotes stay as they are
            // unless the cell ends the line.
            std::size_t end = at + 1;
            while (end < line.size()) {
                if (line[end] == '"') {
                    if (end + 1 < line.size() && line[end + 1] == '"') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            std::string_view inner = std::string_view(line).substr(at + 1, end - at - 1);
            std::size_t after = end < line.size() ? end + 1 : end;
            // Anything between the closing quote and the comma is dropped. For "a,b",c the quote
            // closes at 4, the comma is at 5 and the next cell starts at 6.
            std::size_t comma = line.find(',', after);
            if (comma == std::string::npos) {
                cells.push_back(CollapseQuotes(inner));
                return cells;
            }
            cells.emplace_back(inner);
            at = comma + 1;
            continue;
        }
        std::size_t comma = line.find(',', at);
        // A trailing comma gives a last empty cell: "a," yields "a" and "".
        if (comma == std::string::npos) {
            cells.push_back(line.substr(at));
            return cells;
        }
        cells.push_back(line.substr(at, comma - at));
        at = comma + 1;
    }
}

}  // namespace Dorva
