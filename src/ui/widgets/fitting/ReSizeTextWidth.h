#pragma once
// A box around a text label and a picture of `IMAGE_SIZE` pixels beside it: setting the text
// makes the label as wide as the text wants (in whole pixels) and the box that much plus the
// picture. The label is the first one below the object, found at first use; heights stay.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

#include <string>

namespace Orrin {
class RectTransform;
class Text;
}  // namespace Orrin

class ReSizeTextWidth final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ReSizeTextWidth, Orrin::ScriptComponent)
public:
    static constexpr int IMAGE_SIZE = 55;

    /// Throws `MissingObject` when there is no label below the object.
    void SetText(const std::string& text);

private:
    Orrin::Ref<Orrin::Text> m_text;
    Orrin::Ref<Orrin::RectTransform> m_textRect;
    Orrin::Ref<Orrin::RectTransform> m_thisRect;
};
