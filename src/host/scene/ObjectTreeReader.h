#pragma once
// Builds scene objects from their authored tree, all at once or a few objects at a time.
//
// An object node is {"name", "tag", "layer", "active", "id", "components": [...],
// "children": [...]}; a component node is {"type": "Orrin.Transform", "id", "enabled",
// fields...}. "#id" in a reference names an object or component of the same file; any other
// text is an asset path, found through the resolver. Constructor defaults stand for every
// field the file leaves out. References are resolved once every object exists, and then each
// component hears `OnAfterRead`.
//
// The objects land among the roots of the scene given, which should be a template scene so
// that nothing wakes while the tree is incomplete. A malformed node throws a `Format` error
// naming the file, the field path and what was expected; the objects made so far stay in the
// scene, whose owner throws them away.
#include "base/Value.h"
#include "host/object/Fields.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orrin {

class Component;
class Scene;
class SceneObject;
class Transform;

/// Finds an asset by path for a reference; null when there is none.
using AssetResolver = std::function<Mortal*(std::string_view path, const TypeInfo& type)>;

class ObjectTreeReader {
public:
    ObjectTreeReader(Scene& scene, std::string file, AssetResolver resolver = {});
    ObjectTreeReader(const ObjectTreeReader&) = delete;
    ObjectTreeReader& operator=(const ObjectTreeReader&) = delete;

    /// Reads one root object node.
    void BeginOne(const Value& root);
    /// Reads a list of root object nodes found under `field` of the file.
    void BeginList(const Value& roots, std::string_view field);

    /// Makes up to `budget` objects; true once all exist and their references are resolved.
    bool Step(std::size_t budget);
    void ReadAll() {
        while (!Step(static_cast<std::size_t>(-1))) {
        }
    }
    /// Objects made over objects in the file, 0 to 1.
    float progress() const;
    const std::vector<SceneObject*>& roots() const { return m_roots; }

private:
    struct Pending {
        const Value* node;
        Transform* parent;
        std::string path;
    };
    void ReadObject(const Pending& item);
    void ReadComponent(SceneObject& object, const Value& node, bool& hadTransform);
    void Remember(const Value* id, Mortal& object);
    std::size_t Count(const Value& node) const;

    Scene& m_scene;
    ReadContext m_context;
    Value m_tree;
    std::vector<Pending> m_pending;
    std::vector<SceneObject*> m_roots;
    std::vector<Ref<Component>> m_read;
    std::unordered_map<std::string, Mortal*> m_ids;
    std::size_t m_total = 0;
    std::size_t m_made = 0;
    bool m_finished = false;
};

}  // namespace Orrin
