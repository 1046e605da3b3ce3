#include "core/codecs/JSON.h"

#include "core/codecs/JSONDecoder.h"
#include "core/codecs/JSONEncoder.h"

#include <algorithm>
#include <memory>

namespace Dorva {

namespace {
constexpr int MaxSpace = 10;
}  // namespace

JSON::Space::Space(int blanks)
    : m_text(static_cast<std::size_t>(std::clamp(blanks, 0, MaxSpace)), ' ') {}

JSON::Space::Space(const char* text) : Space(text ? std::string_view(text) : std::string_view()) {}

JSON::Space::Space(std::string_view text) {
    // Cut by characters, not bytes, so that a multi-byte character is never split.
    std::size_t end = 0;
    for (int count = 0; end < text.size() && count < MaxSpace; ++count) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    m_text.assign(text.substr(0, end));
}

const Orrin::Value& JSON::undefined() {
    static const Orrin::Value s_undefined(
        std::shared_ptr<Orrin::Boxed>(std::make_shared<Undefined>()));
    return s_undefined;
}

bool JSON::IsUndefined(const Orrin::Value& value) {
    auto* boxed = value.TryAs<std::shared_ptr<Orrin::Boxed>>();
    return boxed && *boxed == undefined().AsBoxed();
}

Orrin::Value JSON::Parse(std::string_view text) {
    return JSONDecoder::Decode(text, {});
}

Orrin::Value JSON::Parse(std::string_view text, const Reviver& reviver) {
    return JSONDecoder::Decode(text, reviver);
}

std::string JSON::Stringify(const Orrin::Value& value, Space space) {
    return JSONEncoder::Encode(value, nullptr, nullptr, space.text());
}

std::string JSON::Stringify(const Orrin::Value& value, const Replacer& replacer, Space space) {
    return JSONEncoder::Encode(value, replacer ? &replacer : nullptr, nullptr, space.text());
}

std::string JSON::Stringify(const Orrin::Value& value, const Filter& filter, Space space) {
    return JSONEncoder::Encode(value, nullptr, &filter, space.text());
}

std::string JSON::Stringify(const Orrin::Value& value, const Replacer& replacer,
                            const Filter& filter, Space space) {
    return JSONEncoder::Encode(value, replacer ? &replacer : nullptr, &filter, space.text());
}

}  // namespace Dorva
