/*
 * Puts the replacement font and then the looked-up text on the label. The base class checks the
 * label before it calls OnLocalized, so target() is used here unchecked.
 */
#include "ui/widgets/locale/LocalizeText.h"

#include "host/object/Fields.h"
#include "ui/widgets/locale/Locale.h"
#include "ui/widgets/text/UIFont.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeText, "Dorva.LocalizeText")

void LocalizeText::Describe(Orrin::Fields<LocalizeText>& fields) {
    fields.Add<std::string>("m_Key", &LocalizeText::m_Key).Add("m_Font", &LocalizeText::m_Font);
}

void LocalizeText::OnLocalized(const std::string& key) {
    if (UIFont* font = m_Font.TryGet()) {
        target()->setFont(font->replacement);
    }
    // An empty key leaves the text as it stands.
    if (!key.empty()) {
        target()->setText(Locale::GetText(key));
    }
}
}  // namespace Dorva
