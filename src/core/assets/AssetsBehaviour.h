#pragma once
// The hidden components of the catalogue: the asynchronous loads run as routines on the first,
// so that dropping everything stops them all; the unload pass runs on the second, which that
// does not stop.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class AssetsBehaviour final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(AssetsBehaviour, Orrin::ScriptComponent)
};

class AssetsUnloadRunner final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(AssetsUnloadRunner, Orrin::ScriptComponent)
};

}  // namespace Dorva
