/*
 * Builds children for scene objects, with every form ending in the `AddChild` that takes a
 * template pointer. Path forms load the template first, batch forms load it once and repeat the
 * single form, and component forms then fetch or add the component on the new child. A null
 * template is a valid input to that central method and yields a plain object, so forms that must
 * give nothing instead have to test for it beforehand.
 */
#include "core/pools/GameObjectUtil.h"

#include "base/Error.h"
#include "core/pools/TemplateLoader.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <fmt/format.h>

namespace Dorva {

namespace {

// Prefers a component the template already brought along, so the child does not get a second one
// of the type.
Orrin::Component& ComponentOf(Orrin::SceneObject& child, const Orrin::TypeInfo& type) {
    if (Orrin::Component* found = child.GetComponent(type)) {
        return *found;
    }
    return child.AddComponent(type);
}

// Callers run this before making a child, so a wrong type throws without leaving a stray object in
// the scene.
void CheckComponentType(const Orrin::TypeInfo& type) {
    if (!type.isComponent()) {
        Orrin::ThrowArgument("type", fmt::format("{} is not a component", type.name()));
    }
}

}  // namespace

Orrin::SceneObject& GameObjectUtil::AddChild(Orrin::SceneObject* parent,
                                             Orrin::SceneObject* prefab) {
    Orrin::SceneObject* child = nullptr;
    if (prefab) {
        child = &Orrin::SceneObject::Copy(*prefab);
        // Set explicitly, so the name does not depend on what `Copy` calls the new object.
        child->setName(prefab->name());
    } else {
        child = new Orrin::SceneObject("GameObject");
    }
    if (parent) {
        // A parent with the plain transform type imposes nothing, so a child with a special
        // transform keeps it. Otherwise the child's transform is replaced, unless it already is of
        // the parent's kind or derived from it.
        const Orrin::TypeInfo& parentKind = parent->transform().type();
        if (&parentKind != &Orrin::Transform::StaticType() &&
            !child->transform().type().IsA(parentKind)) {
            child->ReplaceTransform(parentKind);
        }
        child->transform().SetParent(&parent->transform(), false);
    }
    // Fetched only now, since `ReplaceTransform` may have exchanged the transform; a reference
    // taken earlier could be stale.
    Orrin::Transform& placement = child->transform();
    // Overrides the placement copied from the template: one saved at (5, 0, 0) ends up at the
    // parent's origin.
    placement.setLocalPosition(Orrin::Vector3{0, 0, 0});
    placement.setLocalRotation(Orrin::Quaternion::Identity());
    placement.setLocalScale(Orrin::Vector3{1, 1, 1});
    return *child;
}

Orrin::SceneObject* GameObjectUtil::AddChild(Orrin::SceneObject* parent, const std::string& path) {
    Orrin::SceneObject* prefab = Load(path);
    // The test must stay ahead of the call, which would turn a failed load into a plain object.
    return prefab ? &AddChild(parent, prefab) : nullptr;
}

std::vector<Orrin::SceneObject*> GameObjectUtil::AddChilds(Orrin::SceneObject* parent,
                                                           const std::string& path, int count) {
    // Returns early because a null template would still produce children: an empty path with count
    // 3 gives none, while a path that fails to load gives three plain ones.
    if (path.empty()) {
        return {};
    }
    return AddChilds(parent, Load(path), count);
}

std::vector<Orrin::SceneObject*> GameObjectUtil::AddChilds(Orrin::SceneObject* parent,
                                                           Orrin::SceneObject* prefab, int count) {
    std::vector<Orrin::SceneObject*> children;
    // A zero or negative count gives an empty list.
    for (int i = 0; i < count; ++i) {
        children.push_back(&AddChild(parent, prefab));
    }
    return children;
}

Orrin::Component& GameObjectUtil::AddChildComponent(const Orrin::TypeInfo& type,
                                                    Orrin::SceneObject* parent,
                                                    Orrin::SceneObject* prefab) {
    CheckComponentType(type);
    return ComponentOf(AddChild(parent, prefab), type);
}

Orrin::Component& GameObjectUtil::AddChildComponent(const Orrin::TypeInfo& type,
                                                    Orrin::SceneObject* parent,
                                                    const std::string& path) {
    return AddChildComponent(type, parent, Load(path));
}

std::vector<Orrin::Component*> GameObjectUtil::AddChildsComponent(const Orrin::TypeInfo& type,
                                                                  Orrin::SceneObject* parent,
                                                                  const std::string& path,
                                                                  int count) {
    // Comes before the type check, so an empty path gives an empty list even for a type that is
    // not a component.
    if (path.empty()) {
        return {};
    }
    return AddChildsComponent(type, parent, Load(path), count);
}

std::vector<Orrin::Component*> GameObjectUtil::AddChildsComponent(const Orrin::TypeInfo& type,
                                                                  Orrin::SceneObject* parent,
                                                                  Orrin::SceneObject* prefab,
                                                                  int count) {
    // Checked here as well as per child, so that a wrong type throws even when the count is zero.
    CheckComponentType(type);
    std::vector<Orrin::Component*> components;
    for (int i = 0; i < count; ++i) {
        components.push_back(&AddChildComponent(type, parent, prefab));
    }
    return components;
}

Orrin::SceneObject* GameObjectUtil::Load(const std::string& path) {
    return path.empty() ? nullptr : TemplateLoader::LoadTemplate(path);
}

}  // namespace Dorva
