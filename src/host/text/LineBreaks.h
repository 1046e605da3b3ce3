#pragma once
// Where a text may break between lines, by Unicode's line-breaking rules. Internal.
#include <string_view>
#include <vector>

namespace Orrin {

/// `allowed[i]` is true when a line may start at unit `i` (0 < i < size); `allowed` gets the
/// size of `text` plus one.
void FindLineBreaks(std::u16string_view text, std::vector<bool>& allowed);

}  // namespace Orrin
