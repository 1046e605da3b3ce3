/*
 * Registers the horizontal and vertical layout groups under their type names; no layout happens
 * here.
 */
#include "host/object/Fields.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/VerticalLayoutGroup.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(HorizontalLayoutGroup, "Orrin.UI.HorizontalLayoutGroup")
ORRIN_DEFINE_TYPE(VerticalLayoutGroup, "Orrin.UI.VerticalLayoutGroup")

}  // namespace Orrin
