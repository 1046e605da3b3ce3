/*
 * Copies the source byte by byte into the shown text, leaving out link tags and noting where the
 * text of each link starts and ends. When "bc" is linked inside "abcd", the link gets first index
 * 1 and length 2.
 */
#include "host/text/LinkMarkup.h"

#include "base/text/Utf.h"

namespace Orrin {

std::string StripLinkTags(std::string_view source, std::vector<LinkInfo>& links) {
    links.clear();
    std::string shown;
    // The last entry is the innermost open link, the one the next closing tag ends. Indexes stay
    // valid when `links` reallocates.
    std::vector<std::size_t> open;  // indexes into links
    std::size_t i = 0;
    auto units = [&shown] { return static_cast<int>(Utf::Length16(shown)); };
    while (i < source.size()) {
        if (source.compare(i, 6, "<link=") == 0) {
            std::size_t close = source.find('>', i);
            if (close == std::string_view::npos) {
                // Leaves `i` short of the end, which the test after the loop treats as unbalanced.
                break;
            }
            std::string id(source.substr(i + 6, close - i - 6));
            if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') &&
                id.back() == id.front()) {
                id = id.substr(1, id.size() - 2);
            }
            open.push_back(links.size());
            links.push_back({id, {}, units(), 0});
            i = close + 1;
            continue;
        }
        if (source.compare(i, 7, "</link>") == 0) {
            if (open.empty()) {
                links.clear();
                return std::string(source);
            }
            LinkInfo& link = links[open.back()];
            open.pop_back();
            link.linkTextLength = units() - link.linkTextfirstCharacterIndex;
            // The index counts UTF-16 units but `shown` is UTF-8, hence the conversion. The link's
            // text runs to the end of `shown`, as nothing behind the closing tag is copied yet.
            std::size_t from =
                Utf::ByteOffset(shown, static_cast<std::size_t>(link.linkTextfirstCharacterIndex));
            link.linkText = shown.substr(from == std::string::npos ? shown.size() : from);
            i += 7;
            continue;
        }
        shown.push_back(source[i]);
        ++i;
    }
    if (!open.empty() || i < source.size()) {
        links.clear();
        return std::string(source);
    }
    return shown;
}

}  // namespace Orrin
