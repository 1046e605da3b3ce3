#include "core/framework/Util.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/framework/UI3dObjRoot.h"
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
    if (child == nullptr) {
        Orrin::ThrowArgumentNull("child");
    }
    child->SetParent(parent, true);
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

void Util::AddUI3dObj(Orrin::SceneObject* obj) {
    if (obj == nullptr) {
        Orrin::Log::Error("Error : Add obj to UI3dObjRoot is null");
        return;
    }
    UI3dObjRoot* root = UI3dObjRoot::instance();
    if (root == nullptr) {
        Orrin::Log::Error("Error : UI3dObjRoot is null in add obj name : " + obj->name());
        return;
    }
    obj->transform().SetParent(&root->transform(), true);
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
    if (state.lodLevel == lodLevel) {
        return false;
    }
    state.lodLevel = lodLevel;
    return true;
}

}  // namespace Dorva
