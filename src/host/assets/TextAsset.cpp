/*
 * Defines the text asset type and clones it with its bytes and name.
 */
#include "host/assets/TextAsset.h"

#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(TextAsset, "Orrin.TextAsset")

Object* TextAsset::Clone() const {
    auto* copy = new TextAsset(m_bytes);
    copy->setName(name());
    return copy;
}

}  // namespace Orrin
