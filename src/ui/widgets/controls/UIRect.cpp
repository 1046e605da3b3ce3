/*
 * Gives UIRect its type name, "Dorva.UIRect"; its behaviour is all inline.
 */
#include "ui/widgets/controls/UIRect.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIRect, "Dorva.UIRect")

}  // namespace Dorva
