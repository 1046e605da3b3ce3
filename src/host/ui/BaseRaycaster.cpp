/*
 * Keeps the list of enabled raycasters in a state shared through `Services`: enabling adds a
 * raycaster once, and disabling or destroying removes it.
 */
#include "host/ui/BaseRaycaster.h"

#include "base/Services.h"
#include "host/object/Fields.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(BaseRaycaster, "Orrin.EventSystems.BaseRaycaster")

namespace {
struct RaycasterState {
    std::vector<BaseRaycaster*> raycasters;
};
}  // namespace

BaseRaycaster::~BaseRaycaster() {
    std::erase(Services::Get<RaycasterState>().raycasters, this);
}

// Returns the live list, so enabling or disabling a raycaster while iterating over it invalidates
// the iteration.
const std::vector<BaseRaycaster*>& BaseRaycaster::all() {
    return Services::Get<RaycasterState>().raycasters;
}

void BaseRaycaster::OnEnable() {
    auto& list = Services::Get<RaycasterState>().raycasters;
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void BaseRaycaster::OnDisable() {
    std::erase(Services::Get<RaycasterState>().raycasters, this);
}

}  // namespace Orrin
