#pragma once
// A scene object: a named node of a scene with a transform, a tag, a layer, an active flag and
// its components, which it owns. The transform is always its first component.
#include "host/object/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class Component;
class Scene;
class Transform;

class SceneObject final : public Object {
    ORRIN_OBJECT(SceneObject, Object)
public:
    /// A new root object in the active scene.
    explicit SceneObject(std::string name = "New Object");
    /// A new root object in `scene`; in a template's scene it never wakes.
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    Transform& transform() const { return *m_transform; }
    Scene& scene() const { return *m_scene; }
    Mortal* owningAsset() const override;
    /// Part of a template asset: it never wakes and never updates.
    bool isTemplate() const;

    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    /// 0 to 31; anything else throws.
    int layer() const { return m_layer; }
    void setLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Switching on wakes and enables the components of every object that becomes active;
    /// switching off disables them and ends their routines.
    void SetActive(bool active);

    /// Adds a component of the given class; wakes and enables it at once when the object is
    /// active. A transform class turns a plain transform into it in place (`ReplaceTransform`)
    /// and returns it. Throws for a class that is not a component or cannot be made, and for a
    /// second transform.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(T::StaticType()));
    }

    /// The first component of the class, a subclass of it, or one implementing the interface.
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    T* GetComponent() const {
        for (Component* c : m_components) {
            if (T* typed = dynamic_cast<T*>(c); typed && IsLive(c)) {
                return typed;
            }
        }
        return nullptr;
    }
    void GetComponents(const TypeInfo& type, std::vector<Component*>& out) const;
    /// Depth first, self first; inactive objects only when asked.
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    void GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                                 std::vector<Component*>& out) const;
    Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    void GetComponentsInParent(const TypeInfo& type, bool includeInactive,
                               std::vector<Component*>& out) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    /// The components, transform first; destroyed ones are gone from it at once.
    const std::vector<Component*>& components() const { return m_components; }

    /// An active object of that name, searched over the loaded scenes, or a path "a/b/c" from a
    /// root. Null when there is none.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out);

    /// Sends a text message to every component that handles `method`. False when none does.
    bool SendMessage(std::string_view method, const std::string& text = {});

    /// Turns the plain transform into one of the given rect-transform class, in place: handles
    /// to the old transform now name the new one, and the placement and children are kept.
    Transform& ReplaceTransform(const TypeInfo& transformType);

    /// Copies a subtree: every component with its authored fields, references inside the
    /// subtree pointing into the copy. The copy lands under `parent` (or among the roots of
    /// the active scene) and wakes once it is complete, if active.
    static SceneObject& Copy(const SceneObject& original, Transform* parent = nullptr,
                             bool worldPositionStays = false);

protected:
    void DestroyNow() override;

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class World;
    friend class Scene;

    static bool IsLive(const Component* c);
    Component& Attach(std::unique_ptr<Component> component);
    /// Hands a destroyed component to the graveyard.
    void Detach(Component& component);
    /// Wakes and enables the components of an object that just became active.
    void WakeComponents();
    /// Disables the components of an object that just became inactive.
    void DisableComponents();
    /// Recomputes activeInHierarchy for this subtree and runs the hooks of the change.
    void RefreshActive();
    /// Brings whole new trees into play: every object that becomes active is marked so first,
    /// then their components wake in order, so that a wake hook finds all the others.
    static void ActivateTrees(const std::vector<SceneObject*>& roots);
    void CollectSubtree(std::vector<SceneObject*>& out) const;
    bool ParentActive() const;

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<Component*> m_components;
    std::vector<std::unique_ptr<Component>> m_owned;
};

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    std::vector<Component*> all;
    GetComponentsInChildren(Component::StaticType(), includeInactive, all);
    for (Component* c : all) {
        if (T* typed = dynamic_cast<T*>(c)) {
            out.push_back(typed);
        }
    }
}

}  // namespace Orrin
