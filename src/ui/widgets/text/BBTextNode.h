#pragma once
// Plain text of a bracket-code document.
#include "ui/widgets/text/BBNode.h"

namespace Dorva {

class BBTextNode final : public BBNode {
public:
    BBTextNode(std::string text, BBNode* parent);
    std::string ToString() const override { return InnerText(); }
};

}  // namespace Dorva
