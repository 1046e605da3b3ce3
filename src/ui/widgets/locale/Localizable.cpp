/*
 * Binds the key/value asset to the names its data uses: a list "strings" whose entries hold "key"
 * and "value".
 */
#include "ui/widgets/locale/Localizable.h"

#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(Localizable, "Dorva.Localizable")

void Localizable::KeyValue::Describe(Orrin::Fields<KeyValue>& fields) {
    fields.Add("key", &KeyValue::key).Add("value", &KeyValue::value);
}

void Localizable::Describe(Orrin::Fields<Localizable>& fields) {
    fields.Add("strings", &Localizable::strings);
}

}  // namespace Dorva
