#include "core/net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace Dorva {

bool HttpHeaders::SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view HttpHeaders::Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
    for (auto& [known, values] : m_entries) {
        if (SameName(known, name)) {
            values.emplace_back(value);
            return;
        }
    }
    m_entries.push_back({std::string(name), {std::string(value)}});
}

void HttpHeaders::AddRaw(std::string_view line) {
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        Add(Trim(line), "");
        return;
    }
    Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [known, values] : m_entries) {
        if (SameName(known, name)) {
            std::string joined;
            for (std::size_t i = 0; i < values.size(); ++i) {
                joined += (i == 0 ? "" : ",") + values[i];
            }
            return joined;
        }
    }
    return std::nullopt;
}

std::string HttpHeaders::ToString() const {
    std::string text;
    for (const auto& [name, values] : m_entries) {
        text += name + ": " + *Get(name) + "\r\n";
    }
    return text + "\r\n";
}

bool HttpHeaders::Contains(std::string_view name, std::string_view value) const {
    if (empty()) {
        return false;
    }
    auto joined = Get(name);
    if (!joined) {
        return false;
    }
    std::string_view rest = *joined;
    while (true) {
        std::size_t comma = rest.find(',');
        if (SameName(Trim(rest.substr(0, comma)), value)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace Dorva
