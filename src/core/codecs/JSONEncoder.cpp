#include "core/codecs/JSONEncoder.h"

#include "base/Error.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace Dorva {

using Orrin::Value;
using Orrin::ValueKind;

namespace {

// Bytes that cannot be copied as they are: the escaped ASCII characters and the start of every
// multi-byte character.
constexpr std::array<bool, 256> SpecialBytes = [] {
    std::array<bool, 256> table{};
    for (char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    for (int b = 0x80; b < 0x100; ++b) {
        table[b] = true;
    }
    return table;
}();

constexpr char HexDigits[] = "0123456789abcdef";

void AppendUnitEscape(std::string& out, unsigned unit) {
    char escape[6] = {'\\',
                      'u',
                      HexDigits[(unit >> 12) & 0xF],
                      HexDigits[(unit >> 8) & 0xF],
                      HexDigits[(unit >> 4) & 0xF],
                      HexDigits[unit & 0xF]};
    out.append(escape, sizeof escape);
}

// Decodes one UTF-8 character at `pos`; an invalid byte reads as U+FFFD and moves one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c > 0x10FFFF ? 0xFFFD : c;
}

// Writes a float in the general form with `precision` significant digits, as the writer's readers
// expect: no trailing zeros, and "1E-05" style exponents below 1e-4 or at the precision.
void AppendReal(std::string& out, double value, int precision, bool single) {
    if (!std::isfinite(value)) {
        out += "null";  // the format has no spelling for these
        return;
    }
    char buffer[64];
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                         std::chars_format::general, precision)
                         : std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, precision);
    for (char* c = buffer; c != result.ptr; ++c) {
        if (*c == 'e') {
            *c = 'E';
        }
    }
    out.append(buffer, result.ptr);
}

template <class T>
void AppendInteger(std::string& out, T value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The members of a value that is neither text, number, list nor map, gathered into a map.
std::shared_ptr<Orrin::ValueMap> Members(const Value& value) {
    auto map = std::make_shared<Orrin::ValueMap>();
    auto add = [&](const char* name, float v) { map->Set(Value(name), Value(v)); };
    switch (value.kind()) {
        case ValueKind::Vector2: {
            auto v = value.As<Orrin::Vector2>();
            add("x", v.x);
            add("y", v.y);
            break;
        }
        case ValueKind::Vector3: {
            auto v = value.As<Orrin::Vector3>();
            add("x", v.x);
            add("y", v.y);
            add("z", v.z);
            break;
        }
        case ValueKind::Vector4: {
            auto v = value.As<Orrin::Vector4>();
            add("x", v.x);
            add("y", v.y);
            add("z", v.z);
            add("w", v.w);
            break;
        }
        case ValueKind::Quaternion: {
            auto q = value.As<Orrin::Quaternion>();
            add("x", q.x);
            add("y", q.y);
            add("z", q.z);
            add("w", q.w);
            break;
        }
        case ValueKind::Color: {
            auto c = value.As<Orrin::Color>();
            add("r", c.r);
            add("g", c.g);
            add("b", c.b);
            add("a", c.a);
            break;
        }
        case ValueKind::Object:
            if (auto* object = value.AsObject().TryGet()) {
                map->Set(Value("instanceId"), Value(object->instanceId()));
            }
            break;
        default:
            break;  // script values and other native values show no members
    }
    return map;
}

}  // namespace

std::string_view JSONEncoder::Escape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return {};
    }
}

std::string JSONEncoder::Encode(const Value& value, const JSON::Replacer* replacer,
                                const JSON::Filter* filter, std::string_view space) {
    JSONEncoder encoder(replacer, filter, space);
    if (!encoder.Write(std::string(), value, 0)) {
        return "null";
    }
    return std::move(encoder.m_out);
}

bool JSONEncoder::Write(const std::string& key, const Value& value, int depth) {
    if (m_replacer) {
        Value replaced = (*m_replacer)(key, value);
        return WriteResolved(replaced, depth);
    }
    return WriteResolved(value, depth);
}

bool JSONEncoder::WriteResolved(const Value& value, int depth) {
    switch (value.kind()) {
        case ValueKind::Nil:
            m_out += "null";
            return true;
        case ValueKind::Bool:
            m_out += value.AsBool() ? "true" : "false";
            return true;
        case ValueKind::String:
            WriteString(value.AsString());
            return true;
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::UInt64:
        case ValueKind::Float:
        case ValueKind::Double:
            WriteNumber(value);
            return true;
        case ValueKind::Map:
            WriteObject(*value.AsMap(), depth);
            return true;
        case ValueKind::List:
            WriteArray(*value.AsList(), depth);
            return true;
        default:
            if (JSON::IsUndefined(value)) {
                return false;
            }
            WriteObject(*Members(value), depth);
            return true;
    }
}

void JSONEncoder::WriteGap(int depth) {
    m_out += '\n';
    for (int i = 0; i < depth; ++i) {
        m_out += m_space;
    }
}

bool JSONEncoder::WriteMember(const std::string& name, const Value& value, bool first, int depth) {
    const std::size_t mark = m_out.size();
    if (!first) {
        m_out += ',';
    }
    if (!m_space.empty()) {
        WriteGap(depth);
    }
    WriteString(name);
    m_out += m_space.empty() ? ":" : ": ";
    if (!Write(name, value, depth)) {
        m_out.resize(mark);
        return false;
    }
    return true;
}

void JSONEncoder::WriteObject(const Orrin::ValueMap& map, int depth) {
    if (depth >= JSON::MaxDepth) {
        Orrin::ThrowArgument(
            "value", fmt::format("nests deeper than {} levels, or holds itself", JSON::MaxDepth));
    }
    m_out += '{';
    bool first = true;
    if (m_filter) {
        for (const std::string& name : *m_filter) {
            if (const Value* entry = map.Find(Value(name))) {
                first &= !WriteMember(name, *entry, first, depth + 1);
            }
        }
    } else {
        for (const auto& [key, entry] : map.entries()) {
            if (key.isString()) {
                first &= !WriteMember(key.AsString(), entry, first, depth + 1);
            } else {
                first &= !WriteMember(KeyText(key), entry, first, depth + 1);
            }
        }
    }
    if (!first && !m_space.empty()) {
        WriteGap(depth);
    }
    m_out += '}';
}

void JSONEncoder::WriteArray(const Orrin::ValueList& list, int depth) {
    if (depth >= JSON::MaxDepth) {
        Orrin::ThrowArgument(
            "value", fmt::format("nests deeper than {} levels, or holds itself", JSON::MaxDepth));
    }
    m_out += '[';
    const std::string noKey;
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            m_out += ',';
        }
        if (!m_space.empty()) {
            WriteGap(depth + 1);
        }
        bool written = m_replacer ? Write(std::to_string(i), items[i], depth + 1)
                                  : WriteResolved(items[i], depth + 1);
        if (!written) {
            m_out += "null";
        }
    }
    if (!items.empty() && !m_space.empty()) {
        WriteGap(depth);
    }
    m_out += ']';
}

void JSONEncoder::WriteString(std::string_view text) {
    m_out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t run = pos;
        while (run < text.size() && !SpecialBytes[static_cast<unsigned char>(text[run])]) {
            ++run;
        }
        m_out.append(text.data() + pos, run - pos);
        pos = run;
        if (pos >= text.size()) {
            break;
        }
        unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            m_out += Escape(static_cast<char>(b));
            ++pos;
            continue;
        }
        char32_t c = DecodeUtf8(text, pos);
        if (c >= 0x10000) {
            c -= 0x10000;
            AppendUnitEscape(m_out, 0xD800 + (c >> 10));
            AppendUnitEscape(m_out, 0xDC00 + (c & 0x3FF));
        } else {
            AppendUnitEscape(m_out, c);
        }
    }
    m_out += '"';
}

void JSONEncoder::WriteNumber(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Int32:
            AppendInteger(m_out, value.As<std::int32_t>());
            break;
        case ValueKind::Int64:
            AppendInteger(m_out, value.As<std::int64_t>());
            break;
        case ValueKind::UInt64:
            AppendInteger(m_out, value.As<std::uint64_t>());
            break;
        case ValueKind::Float:
            AppendReal(m_out, value.As<float>(), 7, true);
            break;
        default:
            AppendReal(m_out, value.As<double>(), 15, false);
            break;
    }
}

std::string JSONEncoder::KeyText(const Value& key) const {
    if (key.isNumber() || key.kind() == ValueKind::Bool) {
        JSONEncoder text(nullptr, nullptr, {});
        text.WriteResolved(key, 0);
        return std::move(text.m_out);
    }
    return key.Describe();
}

}  // namespace Dorva
