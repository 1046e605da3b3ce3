#pragma once
// Sends an event to an object: every enabled component there that handles it is called, in
// component order. A handler may destroy anything, its own object included; the rest of the
// handlers are then skipped if they died. Exceptions from a handler are logged and the others
// still run.
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"

#include <vector>

namespace Orrin {

class ExecuteEvents {
public:
    /// True when the object had a handler for the event.
    template <class Handler, class Data>
    static bool Execute(SceneObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!target || !target->alive()) {
            return false;
        }
        std::vector<Ref<Component>> handlers;
        for (Component* c : target->components()) {
            if (dynamic_cast<Handler*>(c) && Usable(c)) {
                handlers.emplace_back(c);
            }
        }
        for (const Ref<Component>& ref : handlers) {
            Component* c = ref.TryGet();
            if (!c || !Usable(c)) {
                continue;
            }
            Handler* handler = dynamic_cast<Handler*>(c);
            World::Current().Guard(c, [&] { (handler->*method)(data); });
        }
        return !handlers.empty();
    }

    /// Sends it to the object or the nearest parent that handles it; returns that object.
    template <class Handler, class Data>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Data& data,
                                         void (Handler::*method)(Data&)) {
        SceneObject* target = GetEventHandler<Handler>(root);
        if (target) {
            Execute<Handler>(target, data, method);
        }
        return target;
    }

    /// The object or nearest parent with an enabled handler of the event, or null.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o && o->alive();) {
            if (CanHandle<Handler>(*o)) {
                return o;
            }
            Transform* parent = o->transform().parent();
            o = parent ? &parent->sceneObject() : nullptr;
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(const SceneObject& object) {
        for (Component* c : object.components()) {
            if (dynamic_cast<Handler*>(c) && Usable(c)) {
                return true;
            }
        }
        return false;
    }

private:
    static bool Usable(Component* c);
};

}  // namespace Orrin
