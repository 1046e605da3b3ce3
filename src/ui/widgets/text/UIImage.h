#pragma once
// An image whose sprite is named: an atlas and a sprite name in it. The sprite is looked up
// again when either is set to something new, and only then; a missing sprite leaves the image
// empty.
#include "base/Handle.h"
#include "host/ui/Image.h"
#include "ui/widgets/text/IResettable.h"

#include <string>

namespace Dorva {

class UIAtlas;

class UIImage : public Orrin::Image, public IResettable {
    ORRIN_OBJECT(UIImage, Orrin::Image)
public:
    static void Describe(Orrin::Fields<UIImage>& fields);

    UIAtlas* atlas() const;
    void setAtlas(UIAtlas* atlas);
    const std::string& spriteName() const { return m_SpriteName; }
    void setSpriteName(const std::string& name);
    bool forceNativeSize() const { return m_ForceNativeSize; }
    void setForceNativeSize(bool force) { m_ForceNativeSize = force; }

    /// Shows the atlas's sprite of the current name (none without atlas or name).
    virtual void UpdateSprite();
    void Reset() override {}

protected:
    Orrin::Ref<UIAtlas> m_Atlas;
    std::string m_SpriteName;
    bool m_ForceNativeSize = false;
};

}  // namespace Dorva
