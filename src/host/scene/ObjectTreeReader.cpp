/*
 * Builds scene objects from a parsed tree in steps, so that a large load can be spread over
 * frames. BeginOne or BeginList stores the tree and queues its roots; Step then takes objects off
 * a stack, and ReadObject makes each one, fills its components and queues its children. Ids
 * gathered on the way let fields refer to other objects of the same file. Once the stack is empty,
 * the same Step runs the fixups and then OnAfterRead on each component read that is still alive.
 */
#include "host/scene/ObjectTreeReader.h"

#include "base/Error.h"
#include "host/object/Component.h"
#include "host/object/RectTransform.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/scene/EntryKeys.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orrin {

namespace {
constexpr const char* kObjectKeys[] = {"name",       "tag",      "layer", "active",
                                       "components", "children", "id"};

const Value* Find(const ValueMap& map, const char* key) {
    return map.Find(Value(key));
}
}  // namespace

ObjectTreeReader::ObjectTreeReader(Scene& scene, std::string file, AssetResolver resolver)
    : m_scene(scene) {
    m_context.file = std::move(file);
    m_context.resolveAsset = std::move(resolver);
    m_context.refuseUnknownKeys = true;
    // Captures `this`, so the reader has to stay at its address while the context is in use. An id
    // is found only once its object has been made, so a reference further down the file can
    // resolve only in a later lookup.
    m_context.resolveLocal = [this](std::string_view id) -> Mortal* {
        auto it = m_ids.find(std::string(id));
        return it == m_ids.end() ? nullptr : it->second;
    };
}

// Gives progress its total. A node with two plain children counts as 3, and a node that is not a
// map counts as one, though ReadObject will refuse it.
std::size_t ObjectTreeReader::Count(const Value& root) const {
    // Iterative: the tree's depth is the file's business.
    std::size_t count = 0;
    std::vector<const Value*> stack{&root};
    while (!stack.empty()) {
        const Value* node = stack.back();
        stack.pop_back();
        ++count;
        if (node->kind() != ValueKind::Map) {
            continue;
        }
        const Value* children = Find(*node->AsMap(), "children");
        if (children && children->kind() == ValueKind::List) {
            for (const Value& child : children->AsList()->items()) {
                stack.push_back(&child);
            }
        }
    }
    return count;
}

void ObjectTreeReader::BeginOne(const Value& root) {
    // The queued items point into this stored tree, so it must not be replaced until the reading
    // is done.
    m_tree = root;
    m_pending.push_back({&m_tree, nullptr, {}});
    m_total = Count(m_tree);
}

void ObjectTreeReader::BeginList(const Value& roots, std::string_view field) {
    m_tree = roots;
    m_context.Push(field);
    if (m_tree.kind() != ValueKind::List) {
        m_context.Fail("a list of objects", m_tree);
    }
    m_context.Pop();
    const auto& items = m_tree.AsList()->items();
    // Pushed last to first because Step takes from the back, so the roots are made in file order.
    for (std::size_t i = items.size(); i-- > 0;) {
        m_pending.push_back({&items[i], nullptr, fmt::format("{}[{}]", field, i)});
        m_total += Count(items[i]);
    }
}

float ObjectTreeReader::progress() const {
    // A list without objects has a total of 0 and counts as complete, which also avoids dividing
    // by zero. With 3 of 12 objects made the result is 0.25.
    if (m_finished || m_total == 0) {
        return 1.0f;
    }
    return static_cast<float>(m_made) / static_cast<float>(m_total);
}

// The budget counts objects, whatever number of components they have. Children go on top of the
// stack, so a whole subtree is made before the next sibling. Returns true once everything is read,
// and later calls do nothing.
bool ObjectTreeReader::Step(std::size_t budget) {
    if (m_finished) {
        return true;
    }
    for (std::size_t made = 0; made < budget && !m_pending.empty(); ++made) {
        Pending item = std::move(m_pending.back());
        m_pending.pop_back();
        ReadObject(item);
    }
    if (!m_pending.empty()) {
        return false;
    }
    // Runs after the last object, when `m_ids` holds every id in the file, so references forward
    // in the file can be resolved as well as those backward.
    m_context.RunFixups();
    // Set before the callbacks, so a Step called from within an OnAfterRead returns at once.
    m_finished = true;
    World& world = World::Current();
    for (auto& ref : m_read) {
        // An earlier OnAfterRead may have destroyed this component, hence the lookup through the
        // reference.
        if (Component* c = ref.TryGet()) {
            world.Guard(c, [&] { c->OnAfterRead(); });
        }
    }
    m_read.clear();
    return true;
}

// Objects and components share one table of ids, so an object and a component cannot both be
// called "door". An entry without an id is fine; it just cannot be referred to.
void ObjectTreeReader::Remember(const Value* id, Mortal& object) {
    if (id == nullptr) {
        return;
    }
    m_context.Push("id");
    if (!id->isString() || id->AsString().empty()) {
        m_context.Fail("a text id", *id);
    }
    if (!m_ids.emplace(id->AsString(), &object).second) {
        m_context.Fail(
            fmt::format("expected an id used once, but \"{}\" is taken", id->AsString()));
    }
    m_context.Pop();
}

void ObjectTreeReader::ReadObject(const Pending& item) {
    ReadContext& context = m_context;
    // The item may be read long after its parent, when the parent's path has been popped. It
    // therefore carries its full path, which is empty only for the root of BeginOne.
    if (!item.path.empty()) {
        context.Push(item.path);
    }
    const Value& node = *item.node;
    if (node.kind() != ValueKind::Map) {
        context.Fail("an object {\"name\": ..., \"components\": [...]}", node);
    }
    const ValueMap& map = *node.AsMap();
    for (const auto& entry : map.entries()) {
        const Value& key = entry.first;
        bool known =
            key.isString() && std::any_of(std::begin(kObjectKeys), std::end(kObjectKeys),
                                          [&](const char* k) { return key.AsString() == k; });
        // Refused before the object is made, so a misspelt key leaves no half-read object behind
        // for this node.
        if (!known) {
            context.Push(key.isString() ? key.AsString() : key.Describe());
            context.Fail("expected one of name, tag, layer, active, id, components and children");
        }
    }

    std::string name = "New Object";
    if (const Value* given = Find(map, "name")) {
        context.Push("name");
        Detail::ReadPlain(*given, name, context);
        context.Pop();
    }
    auto* object = new SceneObject(std::move(name), m_scene);
    ++m_made;
    // The parent is set before the components are read, as a rect transform's anchors are measured
    // against its parent's rect.
    if (item.parent) {
        object->transform().SetParent(item.parent, false);
    } else {
        m_roots.push_back(object);
    }
    Remember(Find(map, "id"), *object);
    if (const Value* tag = Find(map, "tag")) {
        std::string text;
        context.Push("tag");
        Detail::ReadPlain(*tag, text, context);
        context.Pop();
        object->setTag(std::move(text));
    }
    if (const Value* layer = Find(map, "layer")) {
        int number = 0;
        context.Push("layer");
        Detail::ReadPlain(*layer, number, context);
        if (number < 0 || number > 31) {
            context.Fail("a layer from 0 to 31", *layer);
        }
        context.Pop();
        object->setLayer(number);
    }
    if (const Value* active = Find(map, "active")) {
        bool on = true;
        context.Push("active");
        Detail::ReadPlain(*active, on, context);
        context.Pop();
        // Applied before the components are added, so those of an inactive object join one that is
        // already switched off.
        object->SetActive(on);
    }
    if (const Value* components = Find(map, "components")) {
        context.Push("components");
        if (components->kind() != ValueKind::List) {
            context.Fail("a list of components", *components);
        }
        // Shared by all the component entries of this object, so that a second transform entry is
        // noticed.
        bool hadTransform = false;
        const auto& items = components->AsList()->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            context.PushIndex(i);
            ReadComponent(*object, items[i], hadTransform);
            context.Pop();
        }
        context.Pop();
    }
    // Children are queued after the components because a transform entry may replace the object's
    // transform, and the parent pointer stored below must be that of the final one.
    if (const Value* children = Find(map, "children")) {
        context.Push("children");
        if (children->kind() != ValueKind::List) {
            context.Fail("a list of objects", *children);
        }
        context.Pop();
        // Taken from the back: pushed last to first, they are made in order.
        const auto& items = children->AsList()->items();
        // Below "objects[2]" the first child gets "objects[2].children[0]"; below the root of
        // BeginOne it gets "children[0]".
        std::string prefix = item.path.empty() ? "children" : item.path + ".children";
        for (std::size_t i = items.size(); i-- > 0;) {
            m_pending.push_back(
                {&items[i], &object->transform(), fmt::format("{}[{}]", prefix, i)});
        }
    }
    if (!item.path.empty()) {
        context.Pop();
    }
}

void ObjectTreeReader::ReadComponent(SceneObject& object, const Value& node, bool& hadTransform) {
    ReadContext& context = m_context;
    if (node.kind() != ValueKind::Map) {
        context.Fail("a component {\"type\": ..., fields...}", node);
    }
    const ValueMap& map = *node.AsMap();
    const Value* typeName = Find(map, "type");
    if (typeName == nullptr) {
        context.Fail("expected a component with a \"type\"");
    }
    // Stays on the path until the component exists, so that the failures in between point at
    // "type".
    context.Push("type");
    if (!typeName->isString()) {
        context.Fail("a component type name", *typeName);
    }
    const TypeInfo* type = Types::Find(typeName->AsString());
    if (type == nullptr || !type->isComponent()) {
        context.Fail("a registered component type", *typeName);
    }
    if (type->factory() == nullptr) {
        context.Fail(
            fmt::format("expected a component type that can be made, got {}", type->name()));
    }
    Component* component = nullptr;
    // An object already has a transform, so an entry of this kind fills or replaces that one where
    // other entries add a component.
    if (type->IsA(Transform::StaticType())) {
        if (hadTransform) {
            context.Fail("expected one transform per object");
        }
        hadTransform = true;
        const TypeInfo& current = object.transform().type();
        if (&current != type) {
            // Only a plain transform can be swapped for another kind. An entry for a plain
            // transform on an object that already has a rect transform fails here.
            if (&current != &Transform::StaticType()) {
                context.Fail(fmt::format("the object's {}", current.name()), *typeName);
            }
            object.ReplaceTransform(*type);
            // The new kind keeps the plain transform's place, which for a rect transform means an
            // anchored position measured against the default anchors. Authored data starts from
            // the defaults instead, so that anchors read next place it on its parent's rect.
            if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
                rect->setAnchoredPosition({0, 0});
            }
        }
        component = &object.transform();
    } else {
        component = &object.AddComponent(*type);
    }
    context.Pop();
    // Registered before the fields are read, so that a field can refer to its own component.
    Remember(Find(map, "id"), *component);
    // Checks every key and applies "enabled" before ReadObjectFields runs, so an unknown key fails
    // before any field is set.
    for (const auto& [key, value] : map.entries()) {
        const std::string& field = key.AsString();
        if (field == "type" || field == "id") {
            continue;
        }
        if (field == "enabled") {
            // Only a Behaviour can be switched off; for other components, a transform among them,
            // the cast gives null and the key is refused.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            bool on = true;
            context.Push(field);
            if (behaviour == nullptr) {
                context.Fail(fmt::format("expected a behaviour that can be switched off, got a {}",
                                         type->name()));
            }
            Detail::ReadPlain(value, on, context);
            context.Pop();
            behaviour->setEnabled(on);
            continue;
        }
        if (FieldOfKey(*type, field, kComponentKeys) == nullptr) {
            context.Push(field);
            context.Fail(fmt::format("expected a field of {}", type->name()));
        }
    }
    // Gets the whole entry, with type, id and enabled still in it; `kComponentKeys` tells it which
    // keys are not fields.
    ReadObjectFields(*component, node, context, kComponentKeys);
    // Queued for OnAfterRead, which has to wait until the whole tree is built and the fixups have
    // run.
    m_read.emplace_back(component);
}

}  // namespace Orrin
