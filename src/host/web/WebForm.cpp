/*
 * Turns the collected fields into a URL-encoded form body, escaping names and values byte by byte.
 */
#include "host/web/WebForm.h"

namespace Orrin {

std::string WebForm::EscapeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that bytes from 128 up give a valid index into `kHex`: the UTF-8 pair C3 A9
        // becomes "%C3%A9".
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                     (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                     byte == '~';
        if (plain) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : m_fields) {
        // Each pair adds at least its '=', so the body is empty only before the first one.
        if (!body.empty()) {
            body += '&';
        }
        body += EscapeComponent(name);
        body += '=';
        body += EscapeComponent(value);
    }
    return body;
}

}  // namespace Orrin
