/*
 * Registers the marker type under its name; there is nothing to run.
 */
#include "core/forwarding/DisableRaycastTarget.h"

#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(DisableRaycastTarget, "DisableRaycastTarget")

}  // namespace Dorva
