// The facade's hierarchy, activation, layer and tag operations.
#include "base/Error.h"
#include "core/framework/Util.h"
#include "host/object/FieldCopy.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"

#include <functional>

namespace Dorva {

namespace {

// A pointer can be non-null and still refer to a destroyed object, so both states count as
// missing. Null is tested first because `alive()` is called through the pointer.
bool Missing(const Orrin::Object* object) {
    return object == nullptr || !object->alive();
}

// For arguments that must be there: hands back a reference, or throws with the argument's name.
Orrin::Transform& Present(Orrin::Transform* t, const char* name) {
    if (Missing(t)) {
        Orrin::ThrowArgumentNull(name);
    }
    return *t;
}

/// Fields of the game's own classes; the host's component bases add none that scripts set.
bool HasFields(const Orrin::TypeInfo& type) {
    // Climbs from the class through its bases and stops at the first name that starts with
    // "Orrin."; `rfind` with position 0 is a prefix test.
    for (const Orrin::TypeInfo* t = &type; t && t->name().rfind("Orrin.", 0) != 0; t = t->base()) {
        if (!t->ownFields().empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Turns clockwise for a positive angle when y points up: (1, 0) with cos 0 and sin 1 becomes (0,
// -1). Both factors must belong to the same angle, or the length changes too.
Orrin::Vector2 Util::Vec2Rotate(Orrin::Vector2 v, float cos, float sin) {
    return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

void Util::SetParentAndKeepScale(Orrin::Transform* t, Orrin::Transform* parentTf) {
    if (Missing(t) || Missing(parentTf)) {
        return;
    }
    // The re-parenting works out a local scale that keeps the world size. Position and rotation
    // are then zeroed, but the scale is deliberately not, which is the difference from
    // `SetParentAndReset`.
    t->SetParent(parentTf, true);
    t->setLocalPosition({0, 0, 0});
    t->setLocalEulerAngles({0, 0, 0});
}

void Util::SetPos(Orrin::SceneObject* obj, float x, float y, float z) {
    if (Missing(obj)) {
        Orrin::ThrowArgumentNull("obj");
    }
    obj->transform().setPosition({x, y, z});
}

// Searches depth first and returns the first exact match, so a match deep under the first child
// wins over a second child of that name. The root's own name is not compared. A missing root
// throws, whereas `GetChildByPartName` returns null.
Orrin::Transform* Util::FindChildByName(Orrin::Transform* root, std::string_view name) {
    for (Orrin::Transform* child : Present(root, "root").children()) {
        if (child->sceneObject().name() == name) {
            return child;
        }
        if (child->childCount() > 0) {
            if (Orrin::Transform* found = FindChildByName(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Looks at direct children only and accepts the part anywhere in the name, with case respected:
// "Bar" matches "HpBar01".
Orrin::Transform* Util::GetChildByPartName(Orrin::Transform* root, std::string_view partName) {
    if (Missing(root)) {
        return nullptr;
    }
    for (Orrin::Transform* child : root->children()) {
        if (child->sceneObject().name().find(partName) != std::string::npos) {
            return child;
        }
    }
    return nullptr;
}

// None means the transform is missing; one without children gives an empty list.
std::optional<std::vector<Orrin::Transform*>> Util::GetTrChilds(Orrin::Transform* tr) {
    if (Missing(tr)) {
        Orrin::Log::Error("Error : this Transform is null");
        return std::nullopt;
    }
    return tr->children();
}

std::vector<Orrin::Transform*> Util::TransformMapOrder(Orrin::Transform* root) {
    std::vector<Orrin::Transform*> order;
    if (Missing(root)) {
        return order;
    }
    // The root is entered here even when it is inactive, and the walk enters it again when it is
    // active: an active root with one active child A gives root, root, A.
    order.push_back(root);
    // A `std::function`, because the lambda has to call itself by name.
    std::function<void(Orrin::Transform&)> walk = [&](Orrin::Transform& t) {
        // An inactive object ends its branch, so nothing below it is listed. Parents come before
        // their children.
        if (!t.sceneObject().activeInHierarchy()) {
            return;
        }
        order.push_back(&t);
        for (Orrin::Transform* child : t.children()) {
            walk(*child);
        }
    };
    walk(*root);
    return order;
}

Orrin::Component* Util::DeepCloneComponent(const Orrin::TypeInfo* script, Orrin::Transform* copy,
                                           Orrin::Transform* to) {
    if (script == nullptr || Missing(copy) || Missing(to)) {
        return nullptr;
    }
    Orrin::Component& made = to->sceneObject().AddComponent(*script);
    Orrin::Component* source = copy->sceneObject().GetComponent(*script);
    if (source == nullptr) {
        // A class without fields of its own has nothing to copy, so the fresh component is a
        // complete result even without a source.
        if (!HasFields(*script)) {
            return &made;
        }
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "the object to copy from has no " + std::string(script->name()));
    }
    // `source` may be of a subclass of `script`; only the fields of `script` fit into `made`.
    Orrin::CopyContext context;
    Orrin::CopyObjectFields(*script, *source, made, context);
    return &made;
}

// Destroys the whole scene object, not just the transform. Missing ones are ignored, so a repeated
// call after destruction does nothing.
void Util::DestroyTransform(Orrin::Transform* t) {
    if (!Missing(t)) {
        Orrin::Object::Destroy(&t->sceneObject());
    }
}

void Util::DestroyGameObject(Orrin::SceneObject* obj) {
    if (!Missing(obj)) {
        Orrin::Object::Destroy(obj);
    }
}

// Also true for a destroyed object whose pointer is not null, which a plain null comparison would
// not catch.
bool Util::IsTransformNull(const Orrin::Transform* t) {
    return Missing(t);
}

bool Util::IsGameObjectNull(const Orrin::SceneObject* obj) {
    return Missing(obj);
}

void Util::SetTransformActive(Orrin::Transform* tr, bool isActive) {
    if (Missing(tr)) {
        Orrin::Log::Error("Error Set Transform active is null!");
        return;
    }
    SetActive(&tr->sceneObject(), isActive);
}

// Switches the object that holds the component, so everything else on that object and below it is
// affected too.
void Util::SetComponetActive(Orrin::Component* com, bool isActive) {
    if (Missing(com)) {
        Orrin::Log::Error("Error Set Componet active is null!");
        return;
    }
    SetActive(&com->sceneObject(), isActive);
}

void Util::SetMultiComponetActive(bool isActive, Orrin::Component* com1, Orrin::Component* com2,
                                  Orrin::Component* com3, Orrin::Component* com4,
                                  Orrin::Component* com5) {
    for (Orrin::Component* com : {com1, com2, com3, com4, com5}) {
        // Callers may leave slots empty; testing here keeps `SetComponetActive` from logging an
        // error for each of them.
        if (!Missing(com)) {
            SetComponetActive(com, isActive);
        }
    }
}

void Util::SetChildsActive(Orrin::Transform* root, bool isActive) {
    if (Missing(root)) {
        Orrin::Log::Error("Error : this Transform is null");
        return;
    }
    // A child's hooks may re-parent its siblings: walk a copy.
    std::vector<Orrin::Transform*> children = root->children();
    for (Orrin::Transform* child : children) {
        SetActive(&child->sceneObject(), isActive);
    }
}

// Switches off and on again so that the activation hooks run anew. It calls the object directly
// because `Util::SetActive` skips a call that changes nothing. An object that was inactive ends up
// active.
void Util::SetObjActiveReset(Orrin::SceneObject* obj) {
    if (!Missing(obj)) {
        obj->SetActive(false);
        obj->SetActive(true);
    }
}

// Not a truth value: 0 is active, 1 is inactive and -1 is missing. It reads the object's own flag,
// so an active object under an inactive parent still gives 0.
std::int32_t Util::GetGameObjectActive(const Orrin::SceneObject* obj) {
    if (Missing(obj)) {
        return -1;
    }
    return obj->activeSelf() ? 0 : 1;
}

void Util::KeepSelfLayerEqualParentLayer(Orrin::SceneObject* obj, bool isAll) {
    if (Missing(obj)) {
        return;
    }
    Orrin::Transform* parent = obj->transform().parent();
    if (parent == nullptr) {
        return;
    }
    // With `isAll` the walk starts at the parent, so the object's siblings take the parent's layer
    // as well; otherwise only the object and what lies below it do. An object without a parent
    // keeps its layer.
    SetLayerAll(isAll ? parent : &obj->transform(), parent->sceneObject().layer());
}

void Util::SetTag(Orrin::SceneObject* go, const std::string& tag, bool) {
    if (Missing(go)) {
        return;
    }
    go->setTag(tag);
    std::vector<Orrin::Transform*> below;
    // False leaves inactive objects below out, unlike `SetLayerAll`; `go` itself is tagged above
    // whether active or not.
    go->GetComponentsInChildren(below, false);
    for (Orrin::Transform* t : below) {
        t->sceneObject().setTag(tag);
    }
}

}  // namespace Dorva
