#pragma once
// A clickable range: one rectangle per text line it covers, in the label's local space. A click
// inside one raises the label's `onLink` with the tag's parameter and uses the event; a click
// elsewhere, also between two of its lines, raises nothing.
#include "base/math/Rect.h"
#include "host/ui/EventHandlers.h"
#include "ui/widgets/text/BaseTextMeshEffect.h"

#include <vector>

namespace Dorva {

class Link : public BaseTextMeshEffect,
             public Orrin::IPointerClickHandler,
             public Orrin::IPointerDownHandler {
    ORRIN_OBJECT(Link, BaseTextMeshEffect)
public:
    void ModifyMesh(Orrin::VertexHelper& mesh) override;
    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData&) override {}

    const std::vector<Orrin::Rect>& areas() const { return m_AreaList; }

protected:
    void ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int lineIndex, int startCharIdx,
                                 int endCharIdx, const std::vector<Orrin::UILineInfo>& lines,
                                 const std::vector<Orrin::UICharInfo>& chars) override;

private:
    std::vector<Orrin::Rect> m_AreaList;
};

}  // namespace Dorva
