#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "scriptapi/bindings/core/SharedKinds.h"

namespace Dorva {

void Lua_Dorva_GameObjectPool::reg(lua_State* state) {
    using Orrin::SceneObject;
    Lua::Class<GameObjectPool, Disposable>(state, "Dorva.GameObjectPool")
        .Constructor<std::string>()
        .Constructor<std::string, bool>()
        .Constructor<std::string, Orrin::Transform*, bool>()
        .Method(
            "BorrowObject",
            +[](GameObjectPool& p, const std::string& path) { return p.BorrowObject(path); })
        .Method(
            "BorrowObject",
            +[](GameObjectPool& p, const std::string& path, SceneObjectAction onReset) {
                return p.BorrowObject(path, onReset);
            })
        .Method(
            "BorrowObjectAsync",
            +[](GameObjectPool& p, const std::string& path, SceneObjectAction onComplete) {
                p.BorrowObjectAsync(path, onComplete);
            })
        .Method(
            "BorrowObjectAsync",
            +[](GameObjectPool& p, const std::string& path, SceneObjectAction onReset,
                SceneObjectAction onComplete) { p.BorrowObjectAsync(path, onReset, onComplete); })
        .Method(
            "ReturnObject", +[](GameObjectPool& p, SceneObject* go) { p.ReturnObject(go); });
}

}  // namespace Dorva
