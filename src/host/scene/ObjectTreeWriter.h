#pragma once
// Writes scene objects back as their authored tree (the form `ObjectTreeReader` reads).
//
// References to objects and components inside what is written become "#id", and those objects
// get an "id" made from their names; references to assets become their paths; anything else
// is written as null. Object keys that hold their defaults (tag "Untagged", layer 0, active)
// are left out; component fields are all written, after the component's `OnBeforeWrite`.
#include "base/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orrin {

class Mortal;
class SceneObject;
class ValueMap;
struct LifeBlock;

class ObjectTreeWriter {
public:
    /// `assetPathOf` gives the path of an asset, or empty.
    explicit ObjectTreeWriter(std::function<std::string(const Mortal&)> assetPathOf = {});

    /// One object node with its subtree.
    Value Write(const SceneObject& root);
    /// A list of object nodes, each with its subtree.
    Value WriteList(const std::vector<SceneObject*>& roots);

private:
    void Collect(const SceneObject& root);
    Value WriteObject(const SceneObject& object);
    std::string IdOf(const Mortal& object);
    void PlaceIds();

    std::function<std::string(const Mortal&)> m_assetPathOf;
    std::unordered_map<const LifeBlock*, std::string> m_baseIds;  // what is inside, by name
    std::unordered_map<const LifeBlock*, std::string> m_ids;      // given out
    std::unordered_map<const LifeBlock*, std::shared_ptr<ValueMap>> m_nodes;
    std::unordered_set<std::string> m_taken;
};

}  // namespace Orrin
