#pragma once
// Idle scene objects kept per template path under one hidden container, so that scripts can
// borrow an instance, use it and return it instead of making and destroying objects.
//
// The container "#GOP#" + name is inactive, so everything under it is hidden. Every instance the
// pool makes carries a `PoolObject` naming its path; only such instances can come back, to a
// pool that served that path. Anything else returned is destroyed.
//
// A returned instance waits under the container, keeping its local placement, until it is
// borrowed again, last returned first out; placing it is the borrower's work. Returning an
// instance that is already idle does nothing, and an idle instance destroyed meanwhile is never
// handed out. Disposing destroys the container with everything still under it; borrowed
// instances moved out of it live on and are destroyed when returned.
//
// Templates come through `TemplateLoader`. Main thread only.
#include "core/pools/Disposable.h"
#include "core/pools/TemplateLoader.h"

#include "base/Handle.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orrin {
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Dorva {

class GameObjectPool : public Disposable {
public:
    class PoolObject;

    /// Makes the container; with a parent it goes under it keeping its local placement, and
    /// without one `dontDestroyOnLoad` keeps it across scene loads.
    explicit GameObjectPool(const std::string& name, Orrin::Transform* parent = nullptr,
                            bool dontDestroyOnLoad = true);
    GameObjectPool(const std::string& name, bool dontDestroyOnLoad);

    /// An idle instance of the path or a new one at the scene root, handed to `onReset` first.
    /// Throws `MissingObject` when no idle instance is left and the template does not load.
    Orrin::SceneObject* BorrowObject(const std::string& assetPath,
                                     const SceneObjectAction& onReset = nullptr);
    /// Hands an instance to `onReset` and then `onComplete`: at once when one is idle, else
    /// after the asynchronous load. A load that delivers nothing calls only `onComplete`, with
    /// null; nothing runs when the pool was disposed meanwhile.
    void BorrowObjectAsync(const std::string& assetPath, const SceneObjectAction& onReset,
                           const SceneObjectAction& onComplete);
    void BorrowObjectAsync(const std::string& assetPath, const SceneObjectAction& onComplete) {
        BorrowObjectAsync(assetPath, nullptr, onComplete);
    }
    /// Keeps the instance for its path, or destroys it. Null and destroyed objects are ignored.
    void ReturnObject(Orrin::SceneObject* go);

    /// The container, or null once it is gone.
    Orrin::SceneObject* container() const;
    /// Idle instances of a path.
    int idleCount(const std::string& assetPath) const;

protected:
    void DisposeManagedObjects() override;

private:
    Orrin::SceneObject* TakeIdle(const std::string& assetPath);

    Orrin::Ref<Orrin::SceneObject> m_objectContainer;
    std::unordered_map<std::string, std::vector<Orrin::Ref<Orrin::SceneObject>>> m_assetObjects;
    std::unordered_set<Orrin::Ref<Orrin::SceneObject>> m_idle;
};

}  // namespace Dorva
