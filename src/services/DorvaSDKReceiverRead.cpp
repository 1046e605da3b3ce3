#include "services/DorvaSDKReceiverRead.h"

#include "base/Error.h"
#include "base/text/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Dorva::External::Read {

namespace {

[[noreturn]] void Fail(std::string_view key, std::string_view problem) {
    Orrin::Throw(Orrin::ErrorKind::Format, fmt::format("SDK message: \"{}\" {}", key, problem));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

const Orrin::Value* Find(const Orrin::ValueMap& map, std::string_view key) {
    return map.Find(Orrin::Value(key));
}

std::optional<std::string> TextForm(const Orrin::ValueMap& map, std::string_view key) {
    const Orrin::Value* v = Find(map, key);
    if (v == nullptr || v->isNil()) {
        return std::nullopt;
    }
    switch (v->kind()) {
        case Orrin::ValueKind::String:
            return v->AsString();
        case Orrin::ValueKind::Bool:
            return v->AsBool() ? "True" : "False";
        case Orrin::ValueKind::Int32:
            return Orrin::NumberText::ToString(v->As<std::int32_t>());
        case Orrin::ValueKind::Int64:
            return Orrin::NumberText::ToString(v->As<std::int64_t>());
        case Orrin::ValueKind::UInt64:
            return Orrin::NumberText::ToString(v->As<std::uint64_t>());
        case Orrin::ValueKind::Float:
            return Orrin::NumberText::ToString(v->As<float>());
        case Orrin::ValueKind::Double:
            return Orrin::NumberText::ToString(v->As<double>());
        default:
            Fail(key, "is not a text");
    }
}

std::string Mandatory(const Orrin::ValueMap& map, std::string_view key) {
    auto text = TextForm(map, key);
    if (!text) {
        Fail(key, "is missing");
    }
    return *text;
}

std::string Optional(const Orrin::ValueMap& map, std::string_view key) {
    return TextForm(map, key).value_or("");
}

std::int32_t Integer(const Orrin::ValueMap& map, std::string_view key) {
    const Orrin::Value* v = Find(map, key);
    if (v == nullptr || v->isNil()) {
        return 0;
    }
    double number = 0;
    switch (v->kind()) {
        case Orrin::ValueKind::Int32:
            return v->As<std::int32_t>();
        case Orrin::ValueKind::Bool:
            return v->AsBool() ? 1 : 0;
        case Orrin::ValueKind::Int64:
        case Orrin::ValueKind::UInt64:
            Fail(key, "is outside the 32-bit range");
        case Orrin::ValueKind::Float:
        case Orrin::ValueKind::Double:
            // Halves go to the even neighbour.
            number = std::nearbyint(v->AsNumber());
            break;
        case Orrin::ValueKind::String:
            try {
                return Orrin::NumberText::ParseInt32(v->AsString());
            } catch (const Orrin::Error&) {
                Fail(key, "is not a whole number");
            }
        default:
            Fail(key, "is not a number");
    }
    if (!(number >= std::numeric_limits<std::int32_t>::min() &&
          number <= std::numeric_limits<std::int32_t>::max())) {
        Fail(key, "is outside the 32-bit range");
    }
    return static_cast<std::int32_t>(number);
}

float Float(const Orrin::ValueMap& map, std::string_view key) {
    const Orrin::Value* v = Find(map, key);
    if (v == nullptr || v->isNil()) {
        return 0;
    }
    if (v->isNumber()) {
        return static_cast<float>(v->AsNumber());
    }
    if (v->kind() == Orrin::ValueKind::Bool) {
        return v->AsBool() ? 1.0f : 0.0f;
    }
    if (v->isString()) {
        try {
            return Orrin::NumberText::ParseFloat(v->AsString());
        } catch (const Orrin::Error&) {
            Fail(key, "is not a number");
        }
    }
    Fail(key, "is not a number");
}

bool Boolean(const Orrin::ValueMap& map, std::string_view key) {
    const Orrin::Value* v = Find(map, key);
    if (v == nullptr || v->isNil()) {
        return false;
    }
    if (v->kind() == Orrin::ValueKind::Bool) {
        return v->AsBool();
    }
    if (v->isNumber()) {
        return v->AsNumber() != 0;
    }
    if (v->isString()) {
        if (EqualsNoCase(v->AsString(), "true")) {
            return true;
        }
        if (EqualsNoCase(v->AsString(), "false")) {
            return false;
        }
    }
    Fail(key, "is not a boolean");
}

}  // namespace Dorva::External::Read
