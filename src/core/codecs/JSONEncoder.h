#pragma once
// The writing half of `JSON`; see JSON.h for what it promises.
#include "core/codecs/JSON.h"

#include <string>
#include <string_view>

namespace Dorva {

class JSONEncoder {
public:
    /// The text of `value`; `replacer` and `filter` may be null, an empty `space` means compact.
    static std::string Encode(const Orrin::Value& value, const JSON::Replacer* replacer,
                              const JSON::Filter* filter, std::string_view space);

    /// The escape written for an ASCII character, or an empty view when it is written as it is:
    /// only the quote, the backslash and U+0008, U+000C, U+000A, U+000D, U+0009 have one.
    static std::string_view Escape(char c);

private:
    JSONEncoder(const JSON::Replacer* replacer, const JSON::Filter* filter, std::string_view space)
        : m_replacer(replacer), m_filter(filter), m_space(space) {}

    bool Write(const std::string& key, const Orrin::Value& value, int depth);
    bool WriteResolved(const Orrin::Value& value, int depth);
    void WriteObject(const Orrin::ValueMap& map, int depth);
    bool WriteMember(const std::string& name, const Orrin::Value& value, bool first, int depth);
    void WriteArray(const Orrin::ValueList& list, int depth);
    void WriteString(std::string_view text);
    void WriteNumber(const Orrin::Value& value);
    void WriteGap(int depth);
    std::string KeyText(const Orrin::Value& key) const;

    const JSON::Replacer* m_replacer;
    const JSON::Filter* m_filter;
    std::string_view m_space;
    std::string m_out;
};

}  // namespace Dorva
