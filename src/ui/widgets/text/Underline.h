#pragma once
// An underline: a band 2 units thick whose lower edge lies 1 unit above each line's bottom.
// Its priority is offset by 10000, so links change the mesh before it.
#include "ui/widgets/text/Line.h"

namespace Dorva {

class Underline : public Line {
    ORRIN_OBJECT(Underline, Line)
public:
    static constexpr int kPriorityOffset = 10000;
    int priority() const override { return m_Priority; }
    void setPriority(int priority) override { m_Priority = priority + kPriorityOffset; }

protected:
    void ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int lineIndex, int startCharIdx,
                                 int endCharIdx, const std::vector<Orrin::UILineInfo>& lines,
                                 const std::vector<Orrin::UICharInfo>& chars) override;
};

}  // namespace Dorva
