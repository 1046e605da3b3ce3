#pragma once
// Numbers for names that the renderer looks up often (property and keyword names), so that a
// frame compares integers. Numbers start at 1 and stay fixed while the host runs.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orrin {

class NameTable {
public:
    /// The number of a name, given it on first sight.
    int Intern(std::string_view name);
    /// The number of a known name, or 0.
    int Find(std::string_view name) const;
    /// The name of a number; empty for one never given.
    const std::string& NameOf(int id) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_ids;
    std::vector<std::string> m_names{std::string()};
};

/// The host's tables of property names and of keywords.
NameTable& PropertyNames();
NameTable& KeywordNames();

}  // namespace Orrin
