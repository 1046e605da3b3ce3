/*
 * Writes the text found for a key into the label on the same object. `Start`, later enables and
 * `RefreshAll` all lead to `OnLocalize`, which settles the key, looks it up and passes the result
 * to `setValue`.
 */
#include "ui/widgets/locale/LocalizationLabel.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/ui/Text.h"
#include "ui/widgets/locale/Localization.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizationLabel, "Localize")

void LocalizationLabel::Describe(Orrin::Fields<LocalizationLabel>& fields) {
    fields.Add("key", &LocalizationLabel::key);
}

void LocalizationLabel::setValue(const std::string& value) {
    if (value.empty()) {
        return;
    }
    if (auto* label = sceneObject().GetComponent<Orrin::Text>()) {
        label->setText(value);
    }
}

void LocalizationLabel::OnLocalize() {
    if (key.empty()) {
        if (auto* label = sceneObject().GetComponent<Orrin::Text>()) {
            // Kept in `key` before the label is overwritten, so later refreshes look up the
            // original key and not a translated text.
            key = label->text();
        }
    }
    if (!key.empty()) {
        setValue(Localization::Get(key));
    }
}

void LocalizationLabel::RefreshAll() {
    Orrin::World::Current().Broadcast([](Orrin::Component& component) {
        if (auto* localize = dynamic_cast<LocalizationLabel*>(&component)) {
            localize->OnLocalize();
        }
    });
}

void LocalizationLabel::OnEnable() {
    // Leaves the first application to `Start`.
    if (mStarted) {
        OnLocalize();
    }
}

void LocalizationLabel::Start() {
    mStarted = true;
    OnLocalize();
}

}  // namespace Dorva
