#pragma once
// An atlas image that shows art text: it keeps itself on the atlas that the current language
// names under "fontImageAtlas" ("UI/Atlas/" + that name), checked when it starts (with
// `isFontImage`) and whenever its sprite name changes. An image without atlas counts as being
// on another atlas, so it loads the language's one.
#include "base/Handle.h"
#include "host/ui/Image.h"

#include <string>

namespace Dorva {

class UIAtlas;

class UIImageFont : public Orrin::Image {
    ORRIN_OBJECT(UIImageFont, Orrin::Image)
public:
    static void Describe(Orrin::Fields<UIImageFont>& fields);

    UIAtlas* atlas() const;
    void setAtlas(UIAtlas* atlas);
    const std::string& spriteName() const { return m_SpriteName; }
    void setSpriteName(const std::string& name);

    virtual void UpdateSprite();
    /// Moves to the current language's art-text atlas; true when it changed the atlas.
    bool CheckLanguage();

    bool isFontImage = true;

protected:
    void Start() override;

    Orrin::Ref<UIAtlas> m_Atlas;
    std::string m_SpriteName;
    bool m_ForceNativeSize = false;
};

}  // namespace Dorva
