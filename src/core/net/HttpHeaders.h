#pragma once
// An ordered header collection with case-insensitive names. Adding a name that is there
// appends the value; a lookup joins the values with ",".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dorva {

class HttpHeaders {
public:
    void Add(std::string_view name, std::string_view value);
    /// Splits at the first ':' and trims both parts.
    void AddRaw(std::string_view line);
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t Count() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }
    /// "Name: value\r\n" per name, then one more "\r\n".
    std::string ToString() const;

    /// True when the collection has `name` and one of its comma-separated values, trimmed,
    /// equals `value` ignoring case.
    bool Contains(std::string_view name, std::string_view value) const;
    bool Contains(std::string_view name) const { return !empty() && Has(name); }

    static bool SameName(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view text);

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> m_entries;
};

}  // namespace Dorva
