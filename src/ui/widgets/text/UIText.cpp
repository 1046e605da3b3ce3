/*
 * Turns tagged source text into the text the generator lays out plus mesh effects over ranges of
 * it. A new text is stored in m_Content and parsed at once by UpdateText, which fills m_text and
 * obtains effects through AddEffect, reusing earlier ones. OnPopulateMesh prepares those effects
 * and makes text() answer with the shown text while the base class works; OnMeshGenerated applies
 * them in sorted order. Link events are separate from this: the label holds a count only on events
 * that labels made.
 */
#include "ui/widgets/text/UIText.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "ui/widgets/text/BaseTextMeshEffect.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(UIText, "Dorva.UIText")

namespace {
// An event a label made for itself. Labels share these, counted, so that one lives while any
// label raises it; any other event (an input field's own member) is only pointed at.
class LabelLinkEvent final : public TextLinkEvent {};
}  // namespace

UIText::UIText() {
    setOnLink(nullptr);
}

TextLinkEvent& UIText::onLink() {
    if (TextLinkEvent* event = m_OnLink.TryGet()) {
        return *event;
    }
    setOnLink(nullptr);
    return *m_OnLink;
}

Orrin::Shared<TextLinkEvent> UIText::HoldLink(TextLinkEvent& event) {
    return dynamic_cast<LabelLinkEvent*>(&event) ? Orrin::Shared<TextLinkEvent>(&event) : nullptr;
}

void UIText::setOnLink(TextLinkEvent* event) {
    if (event == nullptr) {
        event = new LabelLinkEvent();
    }
    // The new hold is taken before the old one is released, so setting the label's current event
    // again does not drop its last count in between.
    m_heldLink = HoldLink(*event);
    m_OnLink = Orrin::Ref<TextLinkEvent>(event);
}

UIText::~UIText() = default;

// Effect ranges index the shown text, so the generator must see m_text: for "a<u>b</u>" that is
// "ab".
const std::string& UIText::text() const {
    return m_GeometryUpdating ? m_text : m_Content;
}

void UIText::setText(const std::string& text) {
    if (text.empty()) {
        if (m_Content.empty()) {
            return;
        }
        m_Content.clear();
        SetVerticesDirty();
    } else {
        // An unchanged text returns here and keeps its effects without another parse.
        if (text == m_Content) {
            return;
        }
        m_Content = text;
        SetVerticesDirty();
        SetLayoutDirty();
    }
    UpdateText();
}

// Live effects go back to the pool first so that AddEffect can take them again. Disabling waits
// until the end, so an effect that stays in use is not switched off in between.
void UIText::UpdateText() {
    for (const auto& effect : m_UsedEffects) {
        if (effect) {
            m_UnusedEffects.push_back(effect);
        }
    }
    m_UsedEffects.clear();
    if (m_Content.empty()) {
        m_text.clear();
        m_shownUnits.clear();
    } else if (m_Content.find('<') == std::string::npos) {
        // Nothing to parse: the common case costs one scan.
        m_text = m_Content;
        m_shownUnits.clear();
        // Turns rich text on again after a badly nested text has switched it off.
        setSupportRichText(true);
    } else {
        TagParser::Result parsed = TagParser::ParseText(Orrin::Utf::ToUtf16(m_Content));
        setSupportRichText(parsed.balanced);
        m_shownUnits = std::move(parsed.shown);
        m_text = Orrin::Utf::ToUtf8(m_shownUnits);
        // The priority is the range's index, so walking backwards does not change it. An inner tag
        // closes first and gets the lower index: in "<a=1><u>x</u></a>" the underline has 0 and
        // the link 1.
        for (std::size_t k = parsed.ranges.size(); k-- > 0;) {
            const auto& range = parsed.ranges[k];
            AddEffect(*range.type, range.begin, range.end, Orrin::Utf::ToUtf8(range.param),
                      static_cast<int>(k));
        }
    }
    for (const auto& effect : m_UnusedEffects) {
        if (effect && effect->enabledSelf()) {
            effect->setEnabled(false);
        }
    }
}

BaseTextMeshEffect& UIText::AddEffect(const Orrin::TypeInfo& type, int begin, int end,
                                      const std::string& param, int priority) {
    BaseTextMeshEffect* effect = nullptr;
    for (std::size_t k = m_UnusedEffects.size(); k-- > 0;) {
        BaseTextMeshEffect* pooled = m_UnusedEffects[k].TryGet();
        // Types are compared by address, so an effect of a derived type is not taken for its base.
        if (pooled && &pooled->type() == &type) {
            effect = pooled;
            m_UnusedEffects.erase(m_UnusedEffects.begin() + static_cast<std::ptrdiff_t>(k));
            effect->setEnabled(true);
            break;
        }
    }
    if (effect == nullptr) {
        // The cast is unchecked: `type` must name a BaseTextMeshEffect.
        effect = &static_cast<BaseTextMeshEffect&>(sceneObject().AddComponent(type));
    }
    effect->Set(begin, end, param, priority);
    m_UsedEffects.emplace_back(effect);
    return *effect;
}

Orrin::Shared<Orrin::Sprite> UIText::GetSprite(const std::string& spriteName) const {
    return onSpriteCreate ? onSpriteCreate(spriteName) : nullptr;
}

void UIText::OnPopulateMesh(Orrin::VertexHelper& helper) {
    for (const auto& ref : m_UsedEffects) {
        if (BaseTextMeshEffect* effect = ref.TryGet()) {
            effect->PrepareGlyphs();
        }
    }
    const bool outer = m_GeometryUpdating;
    m_GeometryUpdating = true;
    Text::OnPopulateMesh(helper);
    // Restoring the former value, not false, keeps the flag set for an outer call when calls nest.
    m_GeometryUpdating = outer;
}

void UIText::OnMeshGenerated(Orrin::VertexHelper& helper) {
    if (!font() || m_UsedEffects.empty()) {
        return;
    }
    std::vector<BaseTextMeshEffect*> effects;
    for (const auto& ref : m_UsedEffects) {
        if (BaseTextMeshEffect* effect = ref.TryGet()) {
            effects.push_back(effect);
        }
    }
    // Effects that compare equal keep their order in m_UsedEffects.
    std::stable_sort(effects.begin(), effects.end(),
                     [](const BaseTextMeshEffect* a, const BaseTextMeshEffect* b) {
                         return a->CompareTo(*b) < 0;
                     });
    for (BaseTextMeshEffect* effect : effects) {
        effect->ModifyMesh(helper);
    }
}

}  // namespace Dorva
