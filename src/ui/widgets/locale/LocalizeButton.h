#pragma once
// Replaces a button's whole sprite-swap state by the sprites its keys name: highlighted from the
// key, pressed and disabled from their own keys when set; the rest become empty.
#include "host/ui/Button.h"
#include "ui/widgets/locale/LocalizeOf.h"

namespace Orrin {
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIAtlas;

class LocalizeButton : public LocalizeOf<Orrin::Button> {
    ORRIN_OBJECT(LocalizeButton, LocalizeOf<Orrin::Button>)
public:
    static void Describe(Orrin::Fields<LocalizeButton>& fields);
    Orrin::Ref<UIAtlas> m_Atlas;
    std::string m_PressedKey;
    std::string m_DisabledKey;

protected:
    void OnLocalized(const std::string& key) override;
};

}  // namespace Dorva
