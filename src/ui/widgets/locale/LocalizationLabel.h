#pragma once
// The component templates name "Localize": sets the text label on its object from a key of
// `Localization`. Without a key it takes the label's own text as the key. It applies when it
// starts and, once started, whenever it is enabled; `Localization` raises nothing on a change,
// so whoever switches the language calls `RefreshAll` (or `Refresh`).
#include "host/object/ScriptComponent.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class LocalizationLabel : public Orrin::ScriptComponent {
    ORRIN_OBJECT(LocalizationLabel, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<LocalizationLabel>& fields);

    /// Sets the label's text; empty text and a missing label change nothing.
    void setValue(const std::string& value);
    void OnLocalize();
    void Refresh() { OnLocalize(); }
    /// `OnLocalize` on every enabled one on an active object of the loaded scenes.
    static void RefreshAll();

    std::string key;

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool mStarted = false;
};

}  // namespace Dorva
