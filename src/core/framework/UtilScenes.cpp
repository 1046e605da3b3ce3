// The facade's scene, UI-object and UI 3D root operations.
#include "base/Error.h"
#include "core/framework/UI3dObjRoot.h"
#include "core/framework/Util.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"
#include "host/scene/Scenes.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"

#include <algorithm>

namespace Dorva {

namespace {

Orrin::Scene& LoadedScene(std::string_view name) {
    Orrin::Scene* scene = Orrin::Scenes::GetSceneByName(name);
    if (scene == nullptr) {
        Orrin::ThrowArgument("name", "no loaded scene is named '" + std::string(name) + "'");
    }
    return *scene;
}

}  // namespace

void Util::AddUI3dObj(Orrin::SceneObject* obj) {
    if (obj == nullptr || !obj->alive()) {
        Orrin::Log::Error("Error : Add obj to UI3dObjRoot is null");
        return;
    }
    UI3dObjRoot* root = UI3dObjRoot::s_instance();
    if (root == nullptr) {
        Orrin::Log::Error("Error : UI3dObjRoot is null in add obj name : " + obj->name());
        return;
    }
    SetParent(&obj->transform(), &root->transform(), false);
}

void Util::SetSceneActive(std::string_view name) {
    Orrin::Scenes::SetActiveScene(LoadedScene(name));
}

void Util::SetSceneActive(std::string_view name, bool isUse,
                          const std::vector<std::string>& isNotProRootObjName) {
    Orrin::Scene& scene = LoadedScene(name);
    for (Orrin::SceneObject* root : scene.GetRootObjects()) {
        if (IsInStringArrays(root->name(), isNotProRootObjName)) {
            SetActive(root, isUse);
        }
    }
    if (isUse) {
        Orrin::Scenes::SetActiveScene(scene);
    }
}

bool Util::IsInStringArrays(std::string_view str, const std::vector<std::string>& strs) {
    return std::find(strs.rbegin(), strs.rend(), str) != strs.rend();
}

void Util::UnLoadSceneName(std::string_view name) {
    Orrin::Scenes::UnloadScene(LoadedScene(name));
}

void Util::EnableEventSystem(bool enabled) {
    Orrin::SceneObject* object = Orrin::SceneObject::Find("EventSystem");
    if (object == nullptr) {
        return;
    }
    if (auto* events = object->GetComponent<Orrin::EventSystem>()) {
        events->setEnabled(enabled);
    }
}

Orrin::Transform* Util::GetUI3dObjRoot() {
    UI3dObjRoot* root = UI3dObjRoot::s_instance();
    if (root == nullptr) {
        Orrin::Log::Error("Error : Get obj to UI3dObjRoot is null");
        return nullptr;
    }
    return &root->transform();
}

Orrin::SceneObject* Util::GetUI3dObj(std::string_view name) {
    UI3dObjRoot* root = UI3dObjRoot::s_instance();
    if (root == nullptr) {
        Orrin::Log::Error("Error : Get obj to UI3dObjRoot is null");
        return nullptr;
    }
    Orrin::Transform* found = root->transform().Find(name);
    if (found == nullptr) {
        Orrin::Log::Warning("Error : Not find obj name : " + std::string(name) + " in Ui3dObjRoot");
        return nullptr;
    }
    return &found->sceneObject();
}

void Util::SetUIOrder(Orrin::Transform* root, std::int32_t order) {
    if (root == nullptr || !root->alive()) {
        Orrin::ThrowArgumentNull("root");
    }
    auto* canvas = root->sceneObject().GetComponent<Orrin::Canvas>();
    if (canvas == nullptr) {
        canvas = &root->sceneObject().AddComponent<Orrin::Canvas>();
    }
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(order);
}

}  // namespace Dorva
