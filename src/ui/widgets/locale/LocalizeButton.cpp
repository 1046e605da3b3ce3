/*
 * Turns up to three keys into the sprites of a button's states. Each key is looked up twice:
 * `Locale` gives the sprite name for the current language, then the atlas gives the sprite of that
 * name.
 */
#include "ui/widgets/locale/LocalizeButton.h"

#include "host/object/Fields.h"
#include "host/render/Sprite.h"
#include "ui/widgets/locale/Locale.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeButton, "Dorva.LocalizeButton")

void LocalizeButton::Describe(Orrin::Fields<LocalizeButton>& fields) {
    fields.Add<std::string>("m_Key", &LocalizeButton::m_Key)
        .Add("m_Atlas", &LocalizeButton::m_Atlas)
        .Add("m_PressedKey", &LocalizeButton::m_PressedKey)
        .Add("m_DisabledKey", &LocalizeButton::m_DisabledKey);
}

void LocalizeButton::OnLocalized(const std::string& key) {
    UIAtlas* atlas = m_Atlas.TryGet();
    // Without an atlas the button keeps its present state.
    if (atlas == nullptr) {
        return;
    }
    Orrin::SpriteState state;
    state.highlightedSprite = atlas->GetSprite(Locale::GetText(key));
    if (!m_PressedKey.empty()) {
        state.pressedSprite = atlas->GetSprite(Locale::GetText(m_PressedKey));
    }
    if (!m_DisabledKey.empty()) {
        state.disabledSprite = atlas->GetSprite(Locale::GetText(m_DisabledKey));
    }
    // Set in one go after all lookups, so the button never holds a mix of old and new sprites.
    target()->setSpriteState(state);
}
}  // namespace Dorva
