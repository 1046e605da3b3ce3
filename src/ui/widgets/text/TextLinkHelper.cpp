/*
 * Start looks up the label and the canvas above it once, and each click then asks the label which
 * link lies under the pointer and passes the answer to the callback, if one is set.
 */
#include "ui/widgets/text/TextLinkHelper.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/TextLabel.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(TextLinkHelper, "TextLinkHelper")

void TextLinkHelper::Start() {
    m_Canvas = Orrin::Ref<Orrin::Canvas>(static_cast<Orrin::Canvas*>(
        sceneObject().GetComponentInParent(Orrin::Canvas::StaticType())));
    m_Text = Orrin::Ref<Orrin::TextLabel>(sceneObject().GetComponent<Orrin::TextLabel>());
}

void TextLinkHelper::OnPointerClick(Orrin::PointerEventData& eventData) {
    Orrin::TextLabel* text = m_Text.TryGet();
    // Also reached when a click comes before Start has filled the reference.
    if (text == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "TextLinkHelper on \"" + name() + "\" has no text label");
    }
    Orrin::Canvas* canvas = m_Canvas.TryGet();
    const Orrin::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    const int index = text->FindIntersectingLink(eventData.position, camera);
    Orrin::LinkInfo link;
    // An index out of range leaves the link empty, and the callback still runs.
    if (index >= 0 && index < text->linkCount()) {
        link = text->linkInfo()[static_cast<std::size_t>(index)];
    }
    if (onLink) {
        onLink(text, link, eventData.position);
    }
}

}  // namespace Dorva
