#include "ui/widgets/fitting/ReSizeTextWidth.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Text.h"

#include <cmath>

ORRIN_DEFINE_TYPE(ReSizeTextWidth, "ReSizeTextWidth")

void ReSizeTextWidth::SetText(const std::string& text) {
    if (!m_text) {
        auto* label = static_cast<Orrin::Text*>(
            sceneObject().GetComponentInChildren(Orrin::Text::StaticType(), true));
        if (!label) {
            Orrin::Throw(Orrin::ErrorKind::MissingObject,
                         "ReSizeTextWidth on \"" + name() + "\" has no text label below it");
        }
        m_text = Orrin::Ref<Orrin::Text>(label);
        m_textRect = Orrin::Ref<Orrin::RectTransform>(
            dynamic_cast<Orrin::RectTransform*>(&label->transform()));
        m_thisRect =
            Orrin::Ref<Orrin::RectTransform>(dynamic_cast<Orrin::RectTransform*>(&transform()));
    }
    Orrin::Text& label = *m_text;
    label.setText(text);
    float width = std::trunc(label.preferredWidth());
    if (Orrin::RectTransform* rect = m_textRect.TryGet()) {
        rect->setSizeDelta({width, rect->sizeDelta().y});
    }
    if (Orrin::RectTransform* rect = m_thisRect.TryGet()) {
        rect->setSizeDelta({width + IMAGE_SIZE, rect->sizeDelta().y});
    }
}
