#pragma once
// Sets the font size of the label on its object to the size listed for the current
// `Localization` language (the first entry that matches); without a match the size stays.
// Applies when it wakes and whenever it is enabled; `RefreshAll` after a language switch.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"
#include "ui/widgets/locale/FontData.h"

#include <vector>

namespace Orrin {
class Text;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class LocalizeFont : public Orrin::ScriptComponent {
    ORRIN_OBJECT(LocalizeFont, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<LocalizeFont>& fields);

    void OnSize();
    void Refresh() { OnSize(); }
    /// `OnSize` on every enabled one on an active object of the loaded scenes.
    static void RefreshAll();

    std::vector<FontData> fontArray;
    Orrin::Ref<Orrin::Text> text;

protected:
    void Awake() override;
    void OnEnable() override { OnSize(); }
};

}  // namespace Dorva
