/*
 * Scans the source once, separating the label's own tags from the toolkit's. Two positions advance
 * together: `j` in the source and `i` in the shown text, and ranges are recorded in the latter.
 * Open tags wait on a stack until their closing tag, while the stretches to remove or replace are
 * gathered as cuts. Only after the whole source has proved balanced is the shown text assembled
 * from those cuts.
 */
#include "ui/widgets/text/Emoji.h"
#include "ui/widgets/text/Link.h"
#include "ui/widgets/text/UIText.h"
#include "ui/widgets/text/Underline.h"

#include <array>

namespace Dorva {

namespace {

struct Tag {
    std::u16string_view name;
    const Orrin::TypeInfo* (*type)();  // null for the toolkit's own tags
    // When set, '=' starts a parameter that runs to the next '>'. When not set, the '=' itself
    // ends the tag, so in "<b=1>" the tag is "<b=" and "1>" counts as text.
    bool strict;
    // Such a tag must be closed. The others never enter the stack, so a closing form like "</img>"
    // makes the parse fail.
    bool enclosed;
    std::u16string_view replacement;
};

const Orrin::TypeInfo* LinkType() {
    return &Link::StaticType();
}
const Orrin::TypeInfo* UnderlineType() {
    return &Underline::StaticType();
}
const Orrin::TypeInfo* EmojiType() {
    return &Emoji::StaticType();
}

// In matching order: "img" is tried before "i".
constexpr std::array<Tag, 9> s_tags = {{
    {u"a", &LinkType, true, true, u""},
    {u"b", nullptr, false, true, u""},
    {u"color", nullptr, true, true, u""},
    {u"img", &EmojiType, true, false, u"<quad />"},
    {u"i", nullptr, false, true, u""},
    {u"material", nullptr, true, true, u""},
    {u"quad", nullptr, true, false, u""},
    {u"size", nullptr, true, true, u""},
    {u"u", &UnderlineType, true, true, u""},
}};

// The tag whose name starts at `p`, moving `p` past the name.
const Tag* MatchName(std::u16string_view s, std::size_t& p) {
    if (p >= s.size()) {
        return nullptr;
    }
    for (const Tag& tag : s_tags) {
        // At least one character must follow the name. The first match is final, so with "i" ahead
        // of "img" the text "<img>" would match "i", stop at 'm' and end up as ordinary text.
        if (tag.name[0] == s[p] && tag.name.size() < s.size() - p &&
            s.substr(p, tag.name.size()) == tag.name) {
            p += tag.name.size();
            return &tag;
        }
    }
    return nullptr;
}

struct Open {
    const Tag* tag;
    int begin;
    std::u16string param;
};

// A half-open source range. Cuts are added as the scan moves forward, so they are in order and do
// not overlap.
struct Cut {
    std::size_t from;
    std::size_t to;
    std::u16string_view replacement;
};

}  // namespace

// For "a<u>bc</u>d", `i` is 1 at the opening tag and 3 at the closing one, giving the inclusive
// range 1 to 2 in "abcd".
UIText::TagParser::Result UIText::TagParser::ParseText(std::u16string_view s) {
    Result result;
    std::vector<Open> stack;
    std::vector<Cut> cuts;
    int i = 0;
    std::size_t j = 0;
    auto fail = [&] {
        result.balanced = false;
        result.shown = std::u16string(s);
        result.ranges.clear();
        return result;
    };
    while (j < s.size()) {
        if (s[j] != u'<') {
            ++i;
            ++j;
            continue;
        }
        const std::size_t start = j;
        std::size_t p = j + 1;
        const bool closing = p < s.size() && s[p] == u'/';
        if (closing) {
            ++p;
        }
        const Tag* tag = MatchName(s, p);
        std::u16string param;
        bool found = false;
        if (tag && p < s.size()) {
            if (closing) {
                found = s[p] == u'>';
                p += found ? 1 : 0;
            } else if (s[p] == u'>') {
                found = true;
                ++p;
            } else if (s[p] == u'=' && tag->strict) {
                // The first '>' ends the parameter, so a parameter cannot contain one. If there is
                // none, the rest of the source becomes ordinary text.
                std::size_t close = s.find(u'>', p + 1);
                if (close != std::u16string_view::npos) {
                    param = std::u16string(s.substr(p + 1, close - p - 1));
                    p = close + 1;
                    found = true;
                } else {
                    p = s.size();
                }
            } else if (s[p] == u'=') {
                found = true;
                ++p;
            }
        }
        if (!found) {
            // Everything the attempt passed is ordinary text.
            i += static_cast<int>(p - start);
            j = p;
            continue;
        }
        const int length = static_cast<int>(p - start);
        j = p;
        if (closing) {
            // Only the innermost open tag may close: "<b><i>x</b></i>" fails at "</b>".
            if (stack.empty() || stack.back().tag != tag) {
                return fail();
            }
            Open open = std::move(stack.back());
            stack.pop_back();
            if (tag->type == nullptr) {
                i += length;
            } else {
                cuts.push_back({start, p, {}});
                // An empty pair such as "<u></u>" is cut but leaves no range.
                if (open.begin < i) {
                    result.ranges.push_back({tag->type(), open.begin, i - 1, open.param});
                }
            }
            continue;
        }
        if (tag->enclosed) {
            stack.push_back({tag, i, param});
        }
        // The toolkit's tags stay in the shown text, so their length counts in `i`; leaving it out
        // would shift every later range.
        if (tag->type == nullptr) {
            i += length;
        } else {
            cuts.push_back({start, p, tag->replacement});
            const int replaced = static_cast<int>(tag->replacement.size());
            // An inline sprite covers its whole placeholder: "<quad />" has 8 units, so at
            // position 5 the range is 5 to 12.
            if (!tag->enclosed && replaced > 0) {
                result.ranges.push_back({tag->type(), i, i + replaced - 1, param});
            }
            i += replaced;
        }
    }
    if (!stack.empty()) {
        return fail();
    }
    std::size_t at = 0;
    for (const Cut& cut : cuts) {
        result.shown.append(s.substr(at, cut.from - at));
        result.shown.append(cut.replacement);
        at = cut.to;
    }
    result.shown.append(s.substr(at));
    return result;
}

}  // namespace Dorva
