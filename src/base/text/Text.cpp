/*
 * Keeps absent text apart from empty text: `str` throws on absence, `view` reads it as empty, and
 * `FromValue` and `ToValue` carry it from and to `Value`.
 */
#include "base/text/Text.h"

#include "base/Error.h"
#include "base/Value.h"

namespace Orrin {

Text::Text(const char* text) {
    if (text) {
        m_text = text;
    }
}

const std::string& Text::str() const {
    if (!m_text) {
        ThrowArgumentNull("text");
    }
    return *m_text;
}

std::string_view Text::view() const {
    return m_text ? std::string_view(*m_text) : std::string_view();
}

// The result may refer to `fallback` itself, which must then outlive it.
const std::string& Text::ValueOr(const std::string& fallback) const {
    return m_text ? *m_text : fallback;
}

Text Text::FromValue(const Value& value) {
    if (value.isNil()) {
        return {};
    }
    return Text(value.AsString());
}

Value Text::ToValue() const {
    return m_text ? Value(*m_text) : Value();
}

}  // namespace Orrin
