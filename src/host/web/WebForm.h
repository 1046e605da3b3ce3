#pragma once
// The fields of a form POST, in the order they were added; a name may repeat.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {

class WebForm {
public:
    void AddField(std::string_view name, std::string_view value) {
        m_fields.emplace_back(std::string(name), std::string(value));
    }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }
    bool empty() const { return m_fields.empty(); }

    /// The URL-encoded body: name=value pairs joined by '&', UTF-8 bytes outside the unreserved
    /// set written as %XX and blanks as '+'.
    std::string Encode() const;
    static std::string EscapeComponent(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace Orrin
