#pragma once
// Where the art of the current `Localization` language lives. Simplified Chinese is the base
// language: its art is in the folders without a language suffix.
#include <string>

namespace Dorva {

class UIImage;

class LanguageArt {
public:
    /// The code of the current language ("zh-TW"; empty when none is set).
    static std::string Code();
    static bool IsBase(const std::string& code);
    /// The path of an art-text texture of that name for the current language.
    static std::string EffectTexturePath(const std::string& name);
    /// The image's atlas becomes the atlas the resource facade finds at `path` (none when there
    /// is nothing there), and its sprite is looked up again by `spriteName`.
    static void LoadSprite(UIImage& image, const std::string& path, const std::string& spriteName);
};

}  // namespace Dorva
