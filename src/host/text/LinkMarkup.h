#pragma once
// Link tags of the text-rendering library's labels: <link="id">text</link> (quotes optional).
// The tags are taken out of the shown text; each link records its id and the UTF-16 range of
// its text there. Other tags are left for the generator. Tags that do not balance leave the
// text as written, with no links.
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

struct LinkInfo {
    std::string linkId;
    std::string linkText;
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;

    std::string GetLinkID() const { return linkId; }
    std::string GetLinkText() const { return linkText; }
};

/// The shown text; `links` gets the links in order of their opening tags.
std::string StripLinkTags(std::string_view source, std::vector<LinkInfo>& links);

}  // namespace Orrin
