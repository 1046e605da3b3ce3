/*
 * Turns a live object tree into nested value maps in three passes. The first pass gives everything
 * about to be written a base name, the second builds the nodes and hands out an id whenever a
 * field refers to something inside, and the last puts those ids into the nodes already built. The
 * passes share maps keyed by life block, so the order matters: a reference can only become a local
 * id if its target was collected beforehand.
 */
#include "host/scene/ObjectTreeWriter.h"

#include "host/object/Component.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/scene/EntryKeys.h"

#include <fmt/format.h>

namespace Orrin {

ObjectTreeWriter::ObjectTreeWriter(std::function<std::string(const Mortal&)> assetPathOf)
    : m_assetPathOf(std::move(assetPathOf)) {}

// Walks the subtree with an explicit stack rather than recursion. The visiting order does not
// matter, since final ids are chosen later, on first reference.
void ObjectTreeWriter::Collect(const SceneObject& root) {
    std::vector<const SceneObject*> stack{&root};
    while (!stack.empty()) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        m_baseIds[object->lifeBlock()] = object->name();
        for (const Component* c : object->components()) {
            m_baseIds[c->lifeBlock()] = fmt::format("{}/{}", object->name(), c->type().shortName());
        }
        for (const Transform* child : object->transform().children()) {
            stack.push_back(&child->sceneObject());
        }
    }
}

// An empty result tells the caller that the target lies outside what is being written. Otherwise
// the id is made on the first request and repeated on later ones, so unreferenced objects never
// get one.
std::string ObjectTreeWriter::IdOf(const Mortal& object) {
    auto inside = m_baseIds.find(object.lifeBlock());
    if (inside == m_baseIds.end()) {
        return {};
    }
    auto given = m_ids.find(object.lifeBlock());
    if (given != m_ids.end()) {
        return given->second;
    }
    std::string id = inside->second.empty() ? "object" : inside->second;
    // Names need not be unique: if three objects called Door are referenced, they become Door,
    // Door~2 and Door~3, in the order of first reference.
    for (int n = 2; m_taken.contains(id); ++n) {
        id = fmt::format("{}~{}", inside->second, n);
    }
    m_taken.insert(id);
    m_ids.emplace(object.lifeBlock(), id);
    return id;
}

Value ObjectTreeWriter::WriteObject(const SceneObject& object) {
    WriteContext context;
    context.localIdOf = [this](const Mortal& target) { return IdOf(target); };
    context.assetPathOf = [this](const Mortal& target) {
        return m_assetPathOf ? m_assetPathOf(target) : std::string();
    };
    auto node = std::make_shared<ValueMap>();
    node->Set(Value("name"), Value(object.name()));
    if (object.tag() != "Untagged") {
        node->Set(Value("tag"), Value(object.tag()));
    }
    if (object.layer() != 0) {
        node->Set(Value("layer"), Value(object.layer()));
    }
    if (!object.activeSelf()) {
        node->Set(Value("active"), Value(false));
    }
    // Kept so that PlaceIds can still reach this map after it has been nested in its parent's
    // list.
    m_nodes[object.lifeBlock()] = node;
    auto components = std::make_shared<ValueList>();
    for (const Component* c : object.components()) {
        auto entry = std::make_shared<ValueMap>();
        entry->Set(Value("type"), Value(c->type().name()));
        if (auto* behaviour = dynamic_cast<const Behaviour*>(c);
            behaviour && !behaviour->enabled()) {
            entry->Set(Value("enabled"), Value(false));
        }
        Value fields = WriteObjectFields(*c, context, kComponentKeys);
        for (const auto& [key, value] : fields.AsMap()->entries()) {
            entry->Set(key, value);
        }
        m_nodes[c->lifeBlock()] = entry;
        components->Add(Value(entry));
    }
    node->Set(Value("components"), Value(components));
    if (object.transform().childCount() > 0) {
        auto children = std::make_shared<ValueList>();
        for (const Transform* child : object.transform().children()) {
            children->Add(WriteObject(child->sceneObject()));
        }
        node->Set(Value("children"), Value(children));
    }
    return Value(node);
}

// Runs after all nodes are built, because a late object may refer to an early one whose node was
// finished without an id.
void ObjectTreeWriter::PlaceIds() {
    // Ids go right after the name (objects) or the type (components), where a reader looks.
    for (const auto& [block, id] : m_ids) {
        auto at = m_nodes.find(block);
        if (at == m_nodes.end()) {
            continue;
        }
        ValueMap& node = *at->second;
        // The entries are copied out before the clear, since the map is refilled from them in the
        // same order with the id slipped in after the first.
        std::vector<std::pair<Value, Value>> entries = node.entries();
        node.Clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            node.Set(entries[i].first, entries[i].second);
            if (i == 0) {
                node.Set(Value("id"), Value(id));
            }
        }
    }
}

Value ObjectTreeWriter::Write(const SceneObject& root) {
    Collect(root);
    Value node = WriteObject(root);
    PlaceIds();
    return node;
}

Value ObjectTreeWriter::WriteList(const std::vector<SceneObject*>& roots) {
    // All roots are collected before the first is written, so an object under one root can refer
    // to an object under a later one.
    for (const SceneObject* root : roots) {
        Collect(*root);
    }
    auto list = std::make_shared<ValueList>();
    for (const SceneObject* root : roots) {
        list->Add(WriteObject(*root));
    }
    PlaceIds();
    return Value(list);
}

}  // namespace Orrin
