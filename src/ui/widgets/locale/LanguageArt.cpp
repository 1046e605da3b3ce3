/*
 * Turns the current language code into art paths and puts atlas sprites on images. The code is
 * fetched anew on each call, so a path built earlier does not follow a language switch.
 */
#include "ui/widgets/locale/LanguageArt.h"

#include "core/assets/ResMgr.h"
#include "ui/widgets/locale/Language.h"
#include "ui/widgets/locale/Localization.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {

std::string LanguageArt::Code() {
    return Localization::GetLangName();
}

bool LanguageArt::IsBase(const std::string& code) {
    return code == Language::ChineseSimplified;
}

std::string LanguageArt::EffectTexturePath(const std::string& name) {
    const std::string code = Code();
    // "zh-TW" gives "effectstext_zh-TW", and an empty code gives "effectstext_".
    const std::string folder = IsBase(code) ? "effectstext_default" : "effectstext_" + code;
    return "UI/ArtCharacter_Switch/" + folder + "/" + name + ".png";
}

void LanguageArt::LoadSprite(UIImage& image, const std::string& path,
                             const std::string& spriteName) {
    // An asset of another type also casts to null, which clears the atlas.
    auto* atlas = dynamic_cast<UIAtlas*>(ResMgr::LoadByPath(path, UIAtlas::StaticType()));
    image.setAtlas(atlas);
    image.setSpriteName(spriteName);
    image.UpdateSprite();
}

}  // namespace Dorva
