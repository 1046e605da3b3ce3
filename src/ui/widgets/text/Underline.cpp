/*
 * Places the underline's band for one line of laid-out text and leaves the drawing to Draw.
 */
#include "ui/widgets/text/Underline.h"

#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(Underline, "Dorva.Underline")

void Underline::ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int lineIndex, int startCharIdx,
                                        int endCharIdx, const std::vector<Orrin::UILineInfo>& lines,
                                        const std::vector<Orrin::UICharInfo>& chars) {
    const Orrin::UILineInfo& line = lines[static_cast<std::size_t>(lineIndex)];
    const float p = PixelsPerUnit();
    // With topY 40, height 20 and 2 pixels per unit, the band runs from 11 to 13.
    const float yMin = (line.topY - static_cast<float>(line.height)) / p + 1;
    Draw(mesh, startCharIdx, endCharIdx, yMin, yMin + 2, chars);
}

}  // namespace Dorva
