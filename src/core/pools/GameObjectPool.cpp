/*
 * Lends out instances made from templates and takes them back, tracking each idle one twice: in
 * the stack of its path, which decides who goes out next, and in one set, which answers whether an
 * object is already idle. `TakeIdle` and `ReturnObject` change both together, and they must stay
 * in step. Borrowing a path makes its stack, and a return is accepted only where that stack
 * exists. The records are handles, not pointers, because an idle object can be destroyed while the
 * pool still lists it.
 */
#include "core/pools/GameObjectPool.h"

#include "base/Error.h"
#include "core/pools/PoolObject.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <fmt/format.h>

namespace Dorva {

ORRIN_DEFINE_TYPE(GameObjectPool::PoolObject, "Dorva.GameObjectPool.PoolObject")

void GameObjectPool::PoolObject::Describe(Orrin::Fields<PoolObject>& fields) {
    fields.Add("value", &PoolObject::value);
}

namespace {

// The mark added here is what `ReturnObject` reads to find the stack; a copy without it would be
// destroyed on return instead of kept.
Orrin::SceneObject& MakeInstance(Orrin::SceneObject& original, const std::string& assetPath) {
    Orrin::SceneObject& instance = Orrin::SceneObject::Copy(original);
    Orrin::Component& mark = instance.AddComponent(GameObjectPool::PoolObject::StaticType());
    static_cast<GameObjectPool::PoolObject&>(mark).value = assetPath;
    return instance;
}

}  // namespace

GameObjectPool::GameObjectPool(const std::string& name, Orrin::Transform* parent,
                               bool dontDestroyOnLoad) {
    auto* made = new Orrin::SceneObject("#GOP#" + name);
    made->SetActive(false);
    if (parent) {
        made->transform().SetParent(parent, false);
    } else if (dontDestroyOnLoad) {
        Orrin::Object::DontDestroyOnLoad(made);
    }
    m_objectContainer = made;
}

GameObjectPool::GameObjectPool(const std::string& name, bool dontDestroyOnLoad)
    : GameObjectPool(name, nullptr, dontDestroyOnLoad) {}

Orrin::SceneObject* GameObjectPool::TakeIdle(const std::string& assetPath) {
    // The lookup makes an empty stack on the first borrow of a path, before any load.
    // `ReturnObject` only searches, so without this entry the first instance to come back would be
    // destroyed.
    auto& stack = m_assetObjects[assetPath];
    while (!stack.empty()) {
        Orrin::Ref<Orrin::SceneObject> idle = std::move(stack.back());
        stack.pop_back();
        // Leaves the set before the liveness test, so handles of dead objects drop out of both
        // records while the loop goes on to the next one.
        m_idle.erase(idle);
        // An idle instance can be destroyed under the pool (with a scene, by a script).
        if (Orrin::SceneObject* live = idle.TryGet(); live && !live->destroyPending()) {
            return live;
        }
    }
    return nullptr;
}

Orrin::SceneObject* GameObjectPool::BorrowObject(const std::string& assetPath,
                                                 const SceneObjectAction& onReset) {
    Orrin::SceneObject* instance = TakeIdle(assetPath);
    if (instance == nullptr) {
        Orrin::SceneObject* original = TemplateLoader::LoadTemplate(assetPath);
        if (original == nullptr) {
            Orrin::Throw(Orrin::ErrorKind::MissingObject,
                         fmt::format("no template \"{}\" to make a pooled object from", assetPath));
        }
        instance = &MakeInstance(*original, assetPath);
    }
    // A reused instance is still a child of the inactive container here, unlike a new copy. Unless
    // the callback or the caller moves it out, it stays hidden and goes down with the container on
    // `Dispose`.
    onReset(instance);
    return instance;
}

void GameObjectPool::BorrowObjectAsync(const std::string& assetPath,
                                       const SceneObjectAction& onReset,
                                       const SceneObjectAction& onComplete) {
    if (Orrin::SceneObject* instance = TakeIdle(assetPath)) {
        onReset(instance);
        onComplete(instance);
        return;
    }
    // The pool itself may be gone by delivery; its container tells whether it was disposed.
    Orrin::Ref<Orrin::SceneObject> container = m_objectContainer;
    // The load may deliver in a later frame, so the lambda holds copies of the path and both
    // callbacks and touches no member.
    TemplateLoader::LoadTemplateAsync(
        assetPath, [container, assetPath, onReset, onComplete](Orrin::SceneObject* original) {
            if (!container) {
                return;
            }
            if (original == nullptr) {
                onComplete(nullptr);
                return;
            }
            Orrin::SceneObject& instance = MakeInstance(*original, assetPath);
            onReset(&instance);
            onComplete(&instance);
        });
}

void GameObjectPool::ReturnObject(Orrin::SceneObject* go) {
    if (go == nullptr || !go->alive() || go->destroyPending()) {
        return;
    }
    Orrin::Ref<Orrin::SceneObject> ref(go);
    // Tested before anything is stored: a second entry for the same object would let two borrowers
    // receive it.
    if (m_idle.contains(ref)) {
        return;
    }
    auto* mark = go->GetComponent<PoolObject>();
    Orrin::SceneObject* container = m_objectContainer.TryGet();
    // Searches by the path in the mark, not by the pool that made the instance. One made elsewhere
    // for "ui/a" is kept if this pool has ever been asked for "ui/a", and destroyed otherwise.
    auto stack =
        mark && !mark->value.empty() ? m_assetObjects.find(mark->value) : m_assetObjects.end();
    // The container is tested as well as the stack, because a borrow after `Dispose` makes a stack
    // again although there is no container left to hold the instance.
    if (stack == m_assetObjects.end() || container == nullptr || container->destroyPending()) {
        Orrin::Object::Destroy(go);
        return;
    }
    // Copied into the stack first and moved into the set second; the other way round the stack
    // could get an emptied handle.
    stack->second.push_back(ref);
    m_idle.insert(std::move(ref));
    go->transform().SetParent(&container->transform(), false);
}

Orrin::SceneObject* GameObjectPool::container() const {
    return m_objectContainer.TryGet();
}

int GameObjectPool::idleCount(const std::string& assetPath) const {
    auto stack = m_assetObjects.find(assetPath);
    if (stack == m_assetObjects.end()) {
        return 0;
    }
    // Handles of destroyed objects stay in the stack until `TakeIdle` pops them, so they are
    // skipped here: three entries with one destroyed count as 2.
    int count = 0;
    for (const auto& idle : stack->second) {
        count += idle ? 1 : 0;
    }
    return count;
}

void GameObjectPool::DisposeManagedObjects() {
    // With the stacks gone, a borrowed instance that comes back later finds no entry and is
    // destroyed.
    m_assetObjects.clear();
    m_idle.clear();
    if (Orrin::SceneObject* container = m_objectContainer.TryGet()) {
        Orrin::Object::Destroy(container);
    }
}

}  // namespace Dorva
