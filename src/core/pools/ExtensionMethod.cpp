/*
 * Changes the case of only the first character by cutting it off whole, mapping that slice and
 * appending the remainder.
 */
#include "core/pools/ExtensionMethod.h"

#include "base/text/Strings.h"
#include "base/text/Utf.h"

namespace Dorva {

namespace {

template <class Change>
std::string ChangeFirst(std::string_view text, Change change) {
    if (text.empty()) {
        return {};
    }
    std::size_t end = 0;
    // `end` moves past the first character, so a multi-byte one is never split: for "éa" in UTF-8
    // it becomes 2.
    Orrin::Utf::Decode(text, end);
    return change(text.substr(0, end)) + std::string(text.substr(end));
}

}  // namespace

std::string ExtensionMethod::ToUpperFirst(std::string_view text) {
    return ChangeFirst(text, [](std::string_view first) { return Orrin::Strings::ToUpper(first); });
}

std::string ExtensionMethod::ToLowerFirst(std::string_view text) {
    return ChangeFirst(text, [](std::string_view first) { return Orrin::Strings::ToLower(first); });
}

}  // namespace Dorva
