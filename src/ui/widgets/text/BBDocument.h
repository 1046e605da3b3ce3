#pragma once
// A bracket-code document: `Load` parses text into the tree, recording unclosed tags (and tags
// nested too deeply) as formatting errors; `Save` writes the tree back as bracket code.
#include "ui/widgets/text/BBNode.h"

#include <optional>
#include <string>
#include <vector>

namespace Dorva {

class BBDocument final : public BBNode {
public:
    BBDocument();

    /// Parses `input` and appends its nodes and errors. Throws `ArgumentNull` for no input.
    void Load(const std::optional<std::string>& input);
    std::string Save() const;

    std::vector<BBFormattingError> Errors;
};

}  // namespace Dorva
