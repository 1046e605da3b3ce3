#pragma once
// `Language`: the language codes scripts use as `Locale` language names, one read-only field a
// language. The codes stand as the game has always stored them; three differ from the current
// two-letter standard (Hebrew "iw", Javanese "jw", Punjabi "ma").
#include <array>
#include <string_view>

namespace Dorva {

class Language {
public:
    struct Entry {
        std::string_view name;
        std::string_view code;
    };
    static constexpr std::size_t kCount = 91;
    /// Every language in declaration order.
    static const std::array<Entry, kCount>& All();
    /// The code of a language by field name; empty when there is none.
    static std::string_view CodeOf(std::string_view name);

    static constexpr std::string_view ChineseSimplified = "zh-CN";
    static constexpr std::string_view ChineseTraditional = "zh-TW";
    static constexpr std::string_view English = "en";
};

}  // namespace Dorva
