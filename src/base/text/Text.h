#pragma once
// `Text`: text that may be absent. Absent differs from empty: a script's nil, a missing field and
// an unset label stay absent, while "" is a text of length zero. The content is UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace Orrin {

class Value;

class Text {
public:
    Text() = default;
    Text(std::nullptr_t) {}
    /// A null pointer gives absent text.
    Text(const char* text);
    Text(std::string text) : m_text(std::move(text)) {}
    Text(std::string_view text) : m_text(std::string(text)) {}

    bool isNull() const { return !m_text.has_value(); }
    bool isNullOrEmpty() const { return !m_text || m_text->empty(); }
    explicit operator bool() const { return m_text.has_value(); }

    /// The content; throws `ArgumentNull` when absent.
    const std::string& str() const;
    /// The content, or empty text when absent.
    std::string_view view() const;
    const std::string& ValueOr(const std::string& fallback) const;

    /// Nil reads as absent, a string as its content; any other kind throws `InvalidCast`.
    static Text FromValue(const Value& value);
    Value ToValue() const;

    friend bool operator==(const Text& a, const Text& b) = default;
    friend bool operator==(const Text& a, std::string_view b) { return a.m_text && *a.m_text == b; }

private:
    std::optional<std::string> m_text;
};

}  // namespace Orrin
