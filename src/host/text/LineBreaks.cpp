#include "host/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace Orrin {

void FindLineBreaks(std::u16string_view text, std::vector<bool>& allowed) {
    allowed.assign(text.size() + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    // Made once; breaking is stateless between texts.
    static std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (!iterator || text.empty()) {
        return;
    }
    icu::UnicodeString unicode(false, text.data(), static_cast<int32_t>(text.size()));
    iterator->setText(unicode);
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        if (at > 0 && static_cast<std::size_t>(at) < text.size()) {
            allowed[static_cast<std::size_t>(at)] = true;
        }
    }
    // The iterator keeps a pointer to the text; leave it on an empty one.
    iterator->setText(icu::UnicodeString());
}

}  // namespace Orrin
