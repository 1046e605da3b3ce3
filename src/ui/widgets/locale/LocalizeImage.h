#pragma once
// Shows on an image the sprite that its key names, from its own atlas.
#include "host/ui/Image.h"
#include "ui/widgets/locale/LocalizeOf.h"

namespace Orrin {
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIAtlas;

class LocalizeImage : public LocalizeOf<Orrin::Image> {
    ORRIN_OBJECT(LocalizeImage, LocalizeOf<Orrin::Image>)
public:
    static void Describe(Orrin::Fields<LocalizeImage>& fields);
    Orrin::Ref<UIAtlas> m_Atlas;

protected:
    void OnLocalized(const std::string& key) override;
};

}  // namespace Dorva
