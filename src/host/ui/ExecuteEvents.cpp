/*
 * Decides whether a component may receive events: it must be alive and active, non-behaviours by
 * their object.
 */
#include "host/ui/ExecuteEvents.h"

namespace Orrin {

bool ExecuteEvents::Usable(Component* c) {
    if (!c->alive()) {
        return false;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    return behaviour ? behaviour->isActiveAndEnabled() : c->sceneObject().activeInHierarchy();
}

}  // namespace Orrin
