#pragma once
// Sets a UI label's font (the replacement font of `m_Font`, when set) and text from its key.
#include "host/ui/Text.h"
#include "ui/widgets/locale/LocalizeOf.h"
#include "ui/widgets/text/IResettable.h"

namespace Orrin {
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIFont;

class LocalizeText : public LocalizeOf<Orrin::Text>, public IResettable {
    ORRIN_OBJECT(LocalizeText, LocalizeOf<Orrin::Text>)
public:
    static void Describe(Orrin::Fields<LocalizeText>& fields);
    void Reset() override {}

    Orrin::Ref<UIFont> m_Font;

protected:
    void OnLocalized(const std::string& key) override;
};

}  // namespace Dorva
