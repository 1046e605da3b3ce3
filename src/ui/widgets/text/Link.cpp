/*
 * Turns the laid-out characters of a link into hit rectangles and tests clicks against them. Each
 * mesh pass starts with an empty list and adds to it line by line. OnPointerClick brings the
 * pointer into the label's local space and raises the event for the first rectangle that holds it.
 */
#include "ui/widgets/text/Link.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransformUtility.h"
#include "ui/widgets/text/UIText.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(Link, "Dorva.Link")

void Link::ModifyMesh(Orrin::VertexHelper& mesh) {
    // Without this, rectangles of the earlier layout would stay clickable.
    m_AreaList.clear();
    BaseTextMeshEffect::ModifyMesh(mesh);
}

void Link::ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int lineIndex, int startCharIdx,
                                   int endCharIdx, const std::vector<Orrin::UILineInfo>& lines,
                                   const std::vector<Orrin::UICharInfo>&) {
    const auto& verts = mesh.vertices();
    const std::size_t bl = static_cast<std::size_t>(4 * startCharIdx + 3);
    const std::size_t br = static_cast<std::size_t>(4 * endCharIdx + 2);
    if (bl >= verts.size() || br >= verts.size()) {
        return;
    }
    const Orrin::UILineInfo& line = lines[static_cast<std::size_t>(lineIndex)];
    // Line heights are in generator pixels while the vertices are already in local units, so only
    // y is divided: top 40, height 20 and 2 pixels per unit give 10 to 20.
    const float p = PixelsPerUnit();
    m_AreaList.push_back(Orrin::Rect::MinMaxRect(verts[bl].position.x,
                                                 (line.topY - static_cast<float>(line.height)) / p,
                                                 verts[br].position.x, line.topY / p));
}

void Link::OnPointerClick(Orrin::PointerEventData& eventData) {
    UIText* label = richText();
    if (label == nullptr) {
        return;
    }
    Orrin::Canvas* canvas = label->canvas();
    // An overlay canvas is drawn without a camera, so the conversion takes null there.
    const Orrin::Camera* camera =
        canvas && canvas->rootCanvas().renderMode() != Orrin::RenderMode::ScreenSpaceOverlay
            ? canvas->rootCanvas().worldCamera()
            : nullptr;
    Orrin::Vector2 local;
    if (!Orrin::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            label->rectTransform(), eventData.position, camera, local)) {
        return;
    }
    for (const Orrin::Rect& area : m_AreaList) {
        if (area.Contains(local)) {
            eventData.Use();
            // Held for the raise: a listener may give the label another event.
            TextLinkEvent& event = label->onLink();
            Orrin::Shared<TextLinkEvent> hold = UIText::HoldLink(event);
            event.Invoke(m_Parameter);
            return;
        }
    }
}

}  // namespace Dorva
