#include "host/object/Scene.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"

namespace Orrin {

Scene::Scene(std::string name, Kind kind) : m_name(std::move(name)), m_kind(kind) {}

Scene::~Scene() {
    DestroyAll();
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> objects;
    objects.reserve(m_roots.size());
    for (Transform* root : m_roots) {
        objects.push_back(&root->sceneObject());
    }
    return objects;
}

void Scene::DestroyAll() {
    while (!m_roots.empty()) {
        SceneObject& object = m_roots.back()->sceneObject();
        Object::DestroyImmediate(&object);
    }
}

}  // namespace Orrin
