/*
 * Turns JSON text into Value trees and writes such trees back as text. Reading has two stages: the
 * JSON library parses the whole text, then FromJson copies its nodes into Values, so syntax errors
 * can give a line and column while nesting errors name just the file. Writing walks the tree once,
 * appending to a single string that the helpers share. Vectors and colours go out as lists of
 * numbers and so read back as lists; whoever reads the fields has to turn them into vectors again.
 */
#include "host/scene/AuthoredJson.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Orrin {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void FailAt(std::string_view file, std::string_view text, std::size_t byte,
                         std::string_view problem) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    Throw(ErrorKind::Format,
          fmt::format("{}: line {}, column {}: {}", file, line, column, problem));
}

Value FromJson(const Json& node, int depth, std::string_view file) {
    // The root is level 0, so level 256 still passes and 257 throws. This bounds the recursion
    // below.
    if (depth > kAuthoredDepthLimit) {
        Throw(ErrorKind::Format,
              fmt::format("{}: expected nesting of at most {} levels", file, kAuthoredDepthLimit));
    }
    switch (node.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return Value();
        case Json::value_t::boolean:
            return Value(node.get<bool>());
        // The parser gives this type to negative integers and number_unsigned to the rest.
        // -2147483648 becomes an Int32 and -2147483649 an Int64.
        case Json::value_t::number_integer: {
            auto v = node.get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max()) {
                return Value(static_cast<std::int32_t>(v));
            }
            return Value(v);
        }
        case Json::value_t::number_unsigned: {
            auto v = node.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return Value(static_cast<std::int32_t>(v));
            }
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return Value(static_cast<std::int64_t>(v));
            }
            // An integer above the signed 64-bit range, such as 9223372036854775808, becomes a
            // double and may lose its last digits.
            return Value(static_cast<double>(v));
        }
        case Json::value_t::number_float:
            return Value(node.get<double>());
        case Json::value_t::string:
            return Value(node.get<std::string>());
        case Json::value_t::array: {
            auto list = std::make_shared<ValueList>();
            list->items().reserve(node.size());
            for (const auto& item : node) {
                // Each level of lists or maps adds one to the depth, whichever of the two it is.
                list->Add(FromJson(item, depth + 1, file));
            }
            return Value(list);
        }
        case Json::value_t::object: {
            auto map = std::make_shared<ValueMap>();
            for (const auto& [key, item] : node.items()) {
                map->Set(Value(key), FromJson(item, depth + 1, file));
            }
            return Value(map);
        }
        // JSON text has no binary values, so the parser does not produce this; the case keeps the
        // switch complete.
        case Json::value_t::binary:
            break;
    }
    return Value();
}

/// The shortest text that reads back as the same float, as a double: 0.1f writes as 0.1.
double FloatAsDouble(float v) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    // Widening 0.1f directly would give 0.10000000149011612; reading its shortest text as a double
    // gives 0.1. The widened value stays as the fallback if no text could be made.
    double out = v;
    if (error == std::errc()) {
        std::from_chars(buffer, end, out);
    }
    return out;
}

void WriteNumber(std::string& out, double v) {
    // JSON has no notation for NaN or infinity. The library writes a whole double with its
    // fraction, 1.0 and not 1, so it reads back as a double and not as an integer.
    out += std::isfinite(v) ? Json(v).dump() : "null";
}

void WriteNumbers(std::string& out, std::initializer_list<float> values) {
    out += '[';
    bool first = true;
    for (float v : values) {
        if (!first) {
            out += ", ";
        }
        first = false;
        WriteNumber(out, FloatAsDouble(v));
    }
    out += ']';
}

// Vectors and colours count as scalars here because Write puts them on one line. An empty list or
// map does not count, so it forces the list around it onto several lines.
bool IsScalar(const Value& v) {
    return v.kind() != ValueKind::List && v.kind() != ValueKind::Map;
}

// `indent` is the level of the line on which the value starts. The opening bracket goes where the
// text stands, children go one level deeper, and the closing bracket returns to `indent`.
void Write(std::string& out, const Value& value, int indent) {
    auto newline = [&](int level) {
        out += '\n';
        out.append(static_cast<std::size_t>(level) * 2, ' ');
    };
    switch (value.kind()) {
        case ValueKind::Nil:
            out += "null";
            return;
        case ValueKind::Bool:
            out += value.AsBool() ? "true" : "false";
            return;
        case ValueKind::Int32:
        case ValueKind::Int64:
            out += std::to_string(value.AsInteger());
            return;
        case ValueKind::Float:
            WriteNumber(out, FloatAsDouble(value.As<float>()));
            return;
        case ValueKind::Double:
            WriteNumber(out, value.As<double>());
            return;
        case ValueKind::String:
            // With `replace`, bytes that are not valid UTF-8 are written as the replacement
            // character; the library's default handler would throw instead.
            out += Json(value.AsString()).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        case ValueKind::Vector2: {
            auto v = value.As<Vector2>();
            WriteNumbers(out, {v.x, v.y});
            return;
        }
        case ValueKind::Vector3: {
            auto v = value.As<Vector3>();
            WriteNumbers(out, {v.x, v.y, v.z});
            return;
        }
        case ValueKind::Vector4: {
            auto v = value.As<Vector4>();
            WriteNumbers(out, {v.x, v.y, v.z, v.w});
            return;
        }
        case ValueKind::Quaternion: {
            auto v = value.As<Quaternion>();
            WriteNumbers(out, {v.x, v.y, v.z, v.w});
            return;
        }
        case ValueKind::Color: {
            auto v = value.As<Color>();
            WriteNumbers(out, {v.r, v.g, v.b, v.a});
            return;
        }
        case ValueKind::List: {
            const auto& items = value.AsList()->items();
            if (items.empty()) {
                out += "[]";
                return;
            }
            // Short lists of plain values (vectors, curve keys, a few tags) stay on one line.
            bool flat = items.size() <= 8;
            // One nested list or map, or one string of more than 24 bytes, puts every item on its
            // own line. Three Vector3 values stay together on one line, as do eight numbers, but
            // nine numbers do not.
            for (const auto& item : items) {
                flat = flat && IsScalar(item) && (!item.isString() || item.AsString().size() <= 24);
            }
            out += '[';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0) {
                    // In the long form a line break follows the comma, so a space there would
                    // trail at the end of the line.
                    out += flat ? ", " : ",";
                }
                if (!flat) {
                    newline(indent + 1);
                }
                Write(out, items[i], indent + 1);
            }
            if (!flat) {
                newline(indent);
            }
            out += ']';
            return;
        }
        case ValueKind::Map: {
            const auto& entries = value.AsMap()->entries();
            if (entries.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (const auto& [key, item] : entries) {
                if (!first) {
                    out += ',';
                }
                first = false;
                newline(indent + 1);
                // JSON keys must be strings, so another kind of key is written as its description
                // and reads back as text.
                std::string name = key.isString() ? key.AsString() : key.Describe();
                out += Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += ": ";
                Write(out, item, indent + 1);
            }
            newline(indent);
            out += '}';
            return;
        }
        default:
            out += "null";
            return;
    }
}

}  // namespace

Value ParseAuthored(std::string_view text, std::string_view file) {
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The library's message starts with its own tag and place; keep what it expected.
        std::string message = error.what();
        if (auto colon = message.find(": "); colon != std::string::npos) {
            message = message.substr(colon + 2);
        }
        // The library counts bytes from 1 and uses 0 for an unknown place, while FailAt takes an
        // offset from 0: byte 5 becomes offset 4.
        FailAt(file, text, error.byte == 0 ? 0 : error.byte - 1, message);
    } catch (const Json::out_of_range& error) {
        // A number too large for a double: the library quotes it but does not say where it is.
        std::string message = error.what();
        if (auto tag = message.find("] "); tag != std::string::npos) {
            message = message.substr(tag + 2);
        }
        std::size_t at = 0;
        if (auto open = message.find('\''), close = message.rfind('\'');
            open != std::string::npos && close > open) {
            // The place is the first spot where the quoted number appears. In {"a": 1e999} that is
            // offset 6, reported as column 7. If the text does not contain it, find returns npos
            // and min turns that into the end of the text.
            at = std::min(text.find(message.substr(open + 1, close - open - 1)), text.size());
        }
        FailAt(file, text, at, message);
    }
    return FromJson(parsed, 0, file);
}

std::string WriteAuthored(const Value& value) {
    std::string out;
    Write(out, value, 0);
    out += '\n';
    return out;
}

}  // namespace Orrin
