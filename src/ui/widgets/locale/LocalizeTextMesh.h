#pragma once
// Sets a 3D text mesh's font (the replacement font of `m_Font`, when set) and text from its key.
#include "host/text/TextMesh.h"
#include "ui/widgets/locale/LocalizeOf.h"
#include "ui/widgets/text/IResettable.h"

namespace Orrin {
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIFont;

class LocalizeTextMesh : public LocalizeOf<Orrin::TextMesh>, public IResettable {
    ORRIN_OBJECT(LocalizeTextMesh, LocalizeOf<Orrin::TextMesh>)
public:
    static void Describe(Orrin::Fields<LocalizeTextMesh>& fields);
    void Reset() override {}

    Orrin::Ref<UIFont> m_Font;

protected:
    void OnLocalized(const std::string& key) override;
};

}  // namespace Dorva
