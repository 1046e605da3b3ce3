/*
 * Shows a growing prefix of a text, its length worked out from the elapsed time in each frame.
 * SetText stores the text and restarts the clock, and Update waits until both a text and the label
 * bound in Start are there.
 */
#include "ui/widgets/motion/GradualText.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Time.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

ORRIN_DEFINE_TYPE(GradualText, "GradualText")

void GradualText::Describe(Orrin::Fields<GradualText>& fields) {
    fields.Add("speed", &GradualText::speed);
}

GradualText::GradualText() = default;
GradualText::~GradualText() = default;

void GradualText::Start() {
    uiText = Orrin::Ref<Orrin::Text>(sceneObject().GetComponent<Orrin::Text>());
}

void GradualText::SetText(const std::string& text) {
    words = text;
    timer = 0;
    m_hasText = true;
    m_length16 = Orrin::Utf::Length16(words);
}

void GradualText::Update() {
    Orrin::Text* label = uiText.TryGet();
    if (!m_hasText || label == nullptr) {
        return;
    }
    double typed = std::floor(static_cast<double>(speed) * static_cast<double>(timer));
    std::size_t count = 0;
    // At speed 10 and timer 0.35 three units show. A zero or negative product shows none, and the
    // full length caps the count before the cast.
    if (typed > 0) {
        count =
            typed >= static_cast<double>(m_length16) ? m_length16 : static_cast<std::size_t>(typed);
    }
    // A count that falls inside a pair shows the text before it.
    std::size_t bytes = std::min(Orrin::Utf::ByteOffset(words, count), words.size());
    std::string_view shown = std::string_view(words).substr(0, bytes);
    if (label->text() != shown) {
        label->setText(std::string(shown));
    }
    // Time is added after drawing, so the first frame shows an empty text.
    timer += Orrin::Time::deltaTime();
}
