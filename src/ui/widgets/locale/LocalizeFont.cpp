/*
 * Picks a font size by language for the label on the same object. `Awake` finds the label, and
 * `OnSize` compares each listed language with the current one.
 */
#include "ui/widgets/locale/LocalizeFont.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/ui/Text.h"
#include "ui/widgets/locale/Localization.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeFont, "LocalizeFont")

void LocalizeFont::Describe(Orrin::Fields<LocalizeFont>& fields) {
    fields.Add("fontArray", &LocalizeFont::fontArray).Add("text", &LocalizeFont::text);
}

void LocalizeFont::Awake() {
    // Replaces any label the template data put in `text`, and must come before `OnSize`, which
    // throws without a label.
    text = Orrin::Ref<Orrin::Text>(sceneObject().GetComponent<Orrin::Text>());
    OnSize();
}

void LocalizeFont::OnSize() {
    Orrin::Text* label = text.TryGet();
    if (label == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "LocalizeFont on \"" + name() + "\" has no text label");
    }
    for (const FontData& entry : fontArray) {
        // Asking for the language may load its table on first use.
        if (Localization::IsSameLanguage(entry.language, Localization::language())) {
            label->setFontSize(entry.size);
            return;
        }
    }
}

void LocalizeFont::RefreshAll() {
    Orrin::World::Current().Broadcast([](Orrin::Component& component) {
        if (auto* font = dynamic_cast<LocalizeFont*>(&component)) {
            font->OnSize();
        }
    });
}

}  // namespace Dorva
