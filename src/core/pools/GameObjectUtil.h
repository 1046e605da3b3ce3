#pragma once
// Children made under a parent from a template, a template path or nothing, with a reset local
// placement (position and rotation zero, scale one), optionally with a component fetched or
// added on each, one at a time or in batches.
//
// A child made from a template bears the template's own name; one made from nothing is named
// "GameObject". Under a user-interface parent (one whose transform is a rect transform) a child
// gets a transform of the parent's kind. Templates come through `TemplateLoader`; a path that
// does not load gives no child from `AddChild(parent, path)` and plain children from the batch
// and component forms. An empty path in a batch form gives an empty list. Keeps no state.
#include <string>
#include <vector>

namespace Orrin {
class Component;
class SceneObject;
class TypeInfo;
}  // namespace Orrin

namespace Dorva {

class GameObjectUtil {
public:
    static Orrin::SceneObject& AddChild(Orrin::SceneObject* parent, Orrin::SceneObject* prefab);
    /// Null when the path is empty or its template does not load.
    static Orrin::SceneObject* AddChild(Orrin::SceneObject* parent, const std::string& path);
    static Orrin::SceneObject* AddChild(const std::string& path) { return AddChild(nullptr, path); }
    /// Loads nothing, so it makes no child and returns null (the path-less form of the above).
    static Orrin::SceneObject* AddChild(Orrin::SceneObject* parent) {
        return AddChild(parent, std::string());
    }

    static std::vector<Orrin::SceneObject*> AddChilds(Orrin::SceneObject* parent,
                                                      const std::string& path, int count);
    static std::vector<Orrin::SceneObject*> AddChilds(Orrin::SceneObject* parent,
                                                      Orrin::SceneObject* prefab, int count);

    /// The child's component of `type`, added when missing. Throws `Argument` for a type that
    /// is not a component.
    static Orrin::Component& AddChildComponent(const Orrin::TypeInfo& type,
                                               Orrin::SceneObject* parent,
                                               Orrin::SceneObject* prefab);
    static Orrin::Component& AddChildComponent(const Orrin::TypeInfo& type,
                                               Orrin::SceneObject* parent, const std::string& path);
    static Orrin::Component& AddChildComponent(const Orrin::TypeInfo& type,
                                               Orrin::SceneObject* parent) {
        return AddChildComponent(type, parent, std::string());
    }
    static std::vector<Orrin::Component*> AddChildsComponent(const Orrin::TypeInfo& type,
                                                             Orrin::SceneObject* parent,
                                                             const std::string& path, int count);
    static std::vector<Orrin::Component*> AddChildsComponent(const Orrin::TypeInfo& type,
                                                             Orrin::SceneObject* parent,
                                                             Orrin::SceneObject* prefab, int count);

    template <class T>
    static T& AddChild(Orrin::SceneObject* parent, Orrin::SceneObject* prefab) {
        return static_cast<T&>(AddChildComponent(T::StaticType(), parent, prefab));
    }
    template <class T>
    static T& AddChild(Orrin::SceneObject* parent, const std::string& path) {
        return static_cast<T&>(AddChildComponent(T::StaticType(), parent, path));
    }
    template <class T>
    static T& AddChild(Orrin::SceneObject* parent) {
        return AddChild<T>(parent, std::string());
    }
    template <class T>
    static std::vector<T*> AddChilds(Orrin::SceneObject* parent, const std::string& path,
                                     int count) {
        return Typed<T>(AddChildsComponent(T::StaticType(), parent, path, count));
    }
    template <class T>
    static std::vector<T*> AddChilds(Orrin::SceneObject* parent, Orrin::SceneObject* prefab,
                                     int count) {
        return Typed<T>(AddChildsComponent(T::StaticType(), parent, prefab, count));
    }

    /// The template at `path`, or null for an empty path or one that does not load.
    static Orrin::SceneObject* Load(const std::string& path);

private:
    template <class T>
    static std::vector<T*> Typed(const std::vector<Orrin::Component*>& components) {
        std::vector<T*> typed;
        typed.reserve(components.size());
        for (Orrin::Component* c : components) {
            typed.push_back(static_cast<T*>(c));
        }
        return typed;
    }
};

}  // namespace Dorva
