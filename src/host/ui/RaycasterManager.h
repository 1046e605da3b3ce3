#pragma once
// The raycasters the event system asks: every enabled one, in the order they were enabled.
#include "host/ui/BaseRaycaster.h"

#include <vector>

namespace Orrin {

class RaycasterManager {
public:
    static const std::vector<BaseRaycaster*>& GetRaycasters() { return BaseRaycaster::all(); }
};

}  // namespace Orrin
