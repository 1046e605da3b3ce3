/*
 * Moves root objects between scenes and destroys them with their scene. A scene lists just its
 * roots, while each object below them points back at the scene itself, so a move has to update
 * both the list and the pointer of every object in the subtree. Waking is left to
 * `SceneObject::ActivateTrees`.
 */
#include "host/object/Scene.h"

#include "base/Error.h"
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

void Scene::TakeRootsFrom(Scene& other) {
    if (&other == this) {
        return;
    }
    std::vector<Transform*> moved;
    moved.swap(other.m_roots);
    std::vector<SceneObject*> roots;
    roots.reserve(moved.size());
    for (Transform* root : moved) {
        std::vector<SceneObject*> subtree;
        root->sceneObject().CollectSubtree(subtree);
        for (SceneObject* each : subtree) {
            each->m_scene = this;
        }
        m_roots.push_back(root);
        roots.push_back(&root->sceneObject());
    }
    // Runs after the last root is listed, so a hook of the first tree already finds the others
    // here.
    SceneObject::ActivateTrees(roots);
}

void Scene::TakeRoot(SceneObject& root) {
    if (root.transform().parent() != nullptr) {
        ThrowArgument("root", "only a root object moves to another scene");
    }
    if (root.isTemplate() || isTemplate()) {
        ThrowArgument("root", "objects of templates stay in their template");
    }
    // A root already in this scene keeps its place in the order; it does not go to the end.
    if (&root.scene() == this) {
        return;
    }
    root.transform().Unlink();
    std::vector<SceneObject*> subtree;
    root.CollectSubtree(subtree);
    for (SceneObject* each : subtree) {
        each->m_scene = this;
    }
    root.transform().Link(nullptr);
}

void Scene::DestroyAll() {
    // A root whose own teardown asked for this is already on its way out: it leaves the roots
    // when that teardown ends.
    for (;;) {
        SceneObject* next = nullptr;
        // Hooks may change `m_roots`, so each turn scans afresh from the end. Roots A, B, C go as
        // C, B, A.
        for (auto it = m_roots.rbegin(); it != m_roots.rend() && !next; ++it) {
            if (!(*it)->sceneObject().m_destroying) {
                next = &(*it)->sceneObject();
            }
        }
        if (next == nullptr) {
            return;
        }
        Object::DestroyImmediate(next);
    }
}

}  // namespace Orrin
