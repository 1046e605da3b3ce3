/*
 * Draws a named sprite from an atlas and follows the current language's atlas. Changes of atlas or
 * name both end in UpdateSprite, and CheckLanguage reports whether the atlas change has already
 * done that refresh.
 */
#include "ui/widgets/locale/UIImageFont.h"

#include "core/assets/ResMgr.h"
#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "ui/widgets/locale/Localization.h"
#include "ui/widgets/text/AtlasSprites.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIImageFont, "UIImageFont")

void UIImageFont::Describe(Orrin::Fields<UIImageFont>& fields) {
    fields.Add("m_Atlas", &UIImageFont::m_Atlas)
        .Add("m_SpriteName", &UIImageFont::m_SpriteName)
        .Add("m_ForceNativeSize", &UIImageFont::m_ForceNativeSize)
        .Add("isFontImage", &UIImageFont::isFontImage);
}

UIAtlas* UIImageFont::atlas() const {
    return m_Atlas.TryGet();
}

void UIImageFont::setAtlas(UIAtlas* atlas) {
    if (atlas != m_Atlas.TryGet()) {
        m_Atlas = Orrin::Ref<UIAtlas>(atlas);
        UpdateSprite();
    }
}

void UIImageFont::setSpriteName(const std::string& name) {
    if (name == m_SpriteName) {
        return;
    }
    // The name is stored before the check, because a change of atlas redraws at once and must use
    // the new name.
    m_SpriteName = name;
    // True means setAtlas has already redrawn the sprite, so a second refresh is skipped.
    if (!CheckLanguage()) {
        UpdateSprite();
    }
}

void UIImageFont::UpdateSprite() {
    ShowAtlasSprite(*this, m_Atlas.TryGet(), m_SpriteName, m_ForceNativeSize);
}

bool UIImageFont::CheckLanguage() {
    const std::string wanted = Localization::Get("fontImageAtlas");
    if (UIAtlas* current = m_Atlas.TryGet(); current != nullptr && current->name() == wanted) {
        return false;
    }
    Orrin::Object* found = ResMgr::LoadByPath("UI/Atlas/" + wanted, UIAtlas::StaticType());
    UIAtlas* before = m_Atlas.TryGet();
    // A failed load or an object of another type casts to null; setAtlas then clears the current
    // atlas, which also counts as a change.
    setAtlas(dynamic_cast<UIAtlas*>(found));
    // Only a changed atlas has refreshed the sprite: the same atlas found again (or none
    // found where there was none) leaves the refresh to the caller.
    return m_Atlas.TryGet() != before;
}

void UIImageFont::Start() {
    if (isFontImage) {
        CheckLanguage();
    }
}

}  // namespace Dorva
