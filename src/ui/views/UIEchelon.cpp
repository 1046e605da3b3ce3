/*
 * Registers the echelon component and exposes its number as a field.
 */
#include "ui/views/UIEchelon.h"

#include "host/object/Fields.h"

ORRIN_DEFINE_TYPE(UIEchelon, "UIEchelon")

void UIEchelon::Describe(Orrin::Fields<UIEchelon>& fields) {
    fields.Add("echelon", &UIEchelon::echelon);
}
