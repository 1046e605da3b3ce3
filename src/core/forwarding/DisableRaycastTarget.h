#pragma once
// A marker component without behaviour.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class DisableRaycastTarget : public Orrin::ScriptComponent {
    ORRIN_OBJECT(DisableRaycastTarget, Orrin::ScriptComponent)
};

}  // namespace Dorva
