/*
 * Re-parents, resets, relayers and switches scene objects, cuts file names out of paths, and keeps
 * the level of detail in a service. The re-parenting functions share `ResetLocalTr` for the reset.
 */
#include "core/framework/Util.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"

#include <vector>

namespace Dorva {

namespace {

struct UtilState {
    std::int32_t lodLevel = 0;
};

}  // namespace

void Util::SetParent(Orrin::Transform* child, Orrin::Transform* parent, bool isReset) {
    if (child == nullptr || !child->alive()) {
        Orrin::ThrowArgumentNull("child");
    }
    // A parent that was destroyed counts as none: the child becomes a root.
    child->SetParent(parent != nullptr && parent->alive() ? parent : nullptr, true);
    // The reset overwrites the placement that the re-parenting has just preserved, so world
    // placement survives only when `isReset` is false.
    if (isReset) {
        ResetLocalTr(child);
    }
}

void Util::SetParentAndReset(Orrin::Transform* t, Orrin::Transform* parentTf) {
    if (t == nullptr || parentTf == nullptr) {
        return;
    }
    t->SetParent(parentTf, true);
    ResetLocalTr(t);
}

void Util::ResetLocalTr(Orrin::Transform* tr) {
    if (tr == nullptr) {
        return;
    }
    tr->setLocalScale({1, 1, 1});
    tr->setLocalPosition({0, 0, 0});
    tr->setLocalEulerAngles({0, 0, 0});
}

void Util::SetLayerAll(Orrin::Transform* root, std::int32_t layer) {
    if (root == nullptr) {
        return;
    }
    root->sceneObject().setLayer(layer);
    std::vector<Orrin::Transform*> below;
    root->sceneObject().GetComponentsInChildren(below, true);
    for (Orrin::Transform* t : below) {
        t->sceneObject().setLayer(layer);
    }
}

void Util::SetActive(Orrin::SceneObject* obj, bool isActive) {
    if (obj != nullptr && obj->activeSelf() != isActive) {
        obj->SetActive(isActive);
    }
}

std::optional<std::string> Util::GetFileName(std::optional<std::string_view> path) {
    if (!path || path->empty()) {
        Orrin::Log::Error("Effor path is null !");
        return std::nullopt;
    }
    // Both separators count, whichever comes last: "a/b\c.txt" gives "c.txt". A path without one
    // is returned whole, and one that ends in a separator gives an empty name, not none.
    auto cut = path->find_last_of("/\\");
    if (cut == std::string_view::npos) {
        return std::string(*path);
    }
    return std::string(path->substr(cut + 1));
}

std::int32_t Util::GetLodLevel() {
    return Orrin::Services::Get<UtilState>().lodLevel;
}

bool Util::StoreLodLevel(std::int32_t lodLevel) {
    auto& state = Orrin::Services::Get<UtilState>();
    // The result lets a caller act on real changes only: storing 0 first returns false, then 2
    // returns true, and 2 again returns false.
    if (state.lodLevel == lodLevel) {
        return false;
    }
    state.lodLevel = lodLevel;
    return true;
}

}  // namespace Dorva
