#pragma once
// The catalogue's component on the framework's host object: the asynchronous loads run as its
// routines, so that dropping everything stops them all at once.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class AssetsBehaviour final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(AssetsBehaviour, Orrin::ScriptComponent)
};

}  // namespace Dorva
