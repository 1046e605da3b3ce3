/*
 * Registers a script component type with the host and describes its single font field.
 */
#include "ui/widgets/text/UIFont.h"

#include "host/object/Fields.h"
#include "host/text/Font.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIFont, "Dorva.UIFont")

void UIFont::Describe(Orrin::Fields<UIFont>& fields) {
    fields.Add("replacement", &UIFont::replacement);
}

}  // namespace Dorva
