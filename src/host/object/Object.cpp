/*
 * Carries out the shared life cycle of host objects: delayed or immediate destruction, survival
 * across scene loads, and copying. Destroy only queues the object with the current World, while
 * DestroyImmediate calls the virtual DestroyNow itself. DestroyNow marks the object dead and, if
 * nobody counts it, hands it to the World's graveyard. Instantiate copies whole scene objects
 * through SceneObject::Copy and leaves other non-component objects to their Clone override.
 */
#include "host/object/Object.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"

#include <fmt/format.h>

namespace Orrin {

const TypeInfo& Object::StaticType() {
    static const TypeInfo s_type("Orrin.Object", nullptr, nullptr, false, nullptr);
    return s_type;
}

std::string_view Object::TypeName() const {
    return type().shortName();
}

void Object::Destroy(Object* object, float delay) {
    if (object == nullptr || !object->alive() || object->m_destroyPending) {
        return;
    }
    // The flag is set only when there is no delay, so after Destroy(o, 5) a plain Destroy(o) still
    // gets through and is queued as well.
    object->m_destroyPending = delay <= 0;
    World::Current().DestroyLater(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->alive()) {
        return;
    }
    object->DestroyNow();
    World& world = World::Current();
    // Inside a hook, callers further up the stack may still be using the dead object, so its
    // memory stays in the graveyard.
    if (!world.inHook()) {
        world.FreeGraveyard();
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->alive()) {
        ThrowArgumentNull("target");
    }
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) {
        sceneObject = &component->sceneObject();
    }
    if (sceneObject == nullptr) {
        return;  // assets outlive scenes anyway
    }
    // The whole tree moves, even when a child was passed in, because the scene is changed from the
    // root down.
    Transform& root = sceneObject->transform().root();
    World& world = World::Current();
    Scene& persistent = world.persistentScene();
    SceneObject& rootObject = root.sceneObject();
    if (&rootObject.scene() == &persistent) {
        return;
    }
    // Unlink runs while the objects still name their old scene, and Link(nullptr) once they name
    // the persistent one; keep this order.
    root.Unlink();
    std::vector<SceneObject*> subtree;
    rootObject.CollectSubtree(subtree);
    for (SceneObject* each : subtree) {
        each->m_scene = &persistent;
    }
    root.Link(nullptr);
}

Object* Object::Instantiate(const Object& original) {
    if (!original.alive()) {
        Throw(ErrorKind::MissingObject, "the object to copy has been destroyed");
    }
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(&original)) {
        return &SceneObject::Copy(*sceneObject);
    }
    if (auto* component = dynamic_cast<const Component*>(&original)) {
        SceneObject& copy = SceneObject::Copy(component->sceneObject());
        const auto& from = component->sceneObject().components();
        // The matching component is found by its index, which relies on the copy listing
        // components in the same order. If the copy has too few, the copied scene object is
        // returned instead.
        for (std::size_t i = 0; i < from.size() && i < copy.components().size(); ++i) {
            if (from[i] == component) {
                return copy.components()[i];
            }
        }
        return &copy;
    }
    return original.Clone();
}

void Object::DestroyNow() {
    MarkDestroyed();
    // A counted object destroyed under its holders is freed by the last of them; one that
    // nobody counts waits in the graveyard until no hook runs.
    if (strongCount() == 0) {
        World::Current().Bury(this);
    }
}

Object* Object::Clone() const {
    Throw(ErrorKind::NotSupported, fmt::format("a {} cannot be copied", TypeName()));
}

}  // namespace Orrin
