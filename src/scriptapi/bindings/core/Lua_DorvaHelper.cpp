#include "scriptapi/bindings/core/Lua_DorvaHelper.h"

#include "base/Error.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "lua/RoutineForms.h"

namespace Dorva {

namespace {

template <const char* const* Text>
std::string Constant() {
    return *Text;
}
constexpr const char* kVersion = DorvaHelper::version;
constexpr const char* kExtension = DorvaHelper::DorvaAssetExtension;
constexpr const char* kIndex = DorvaHelper::DorvaAssetIndexName;
constexpr const char* kUpdateIndex = DorvaHelper::DorvaUpdateIndexName;
constexpr const char* kShaders = DorvaHelper::DorvaOrrinShadersName;

/// Nothing when the hidden host is gone: the routine then stays unstarted.
std::shared_ptr<Lua::RoutineValue> StartCoroutine(const Lua::RoutineArg& routine) {
    Orrin::ScriptComponent* host = DorvaHelper::routineHost();
    if (host == nullptr) {
        return nullptr;
    }
    routine.routine->Start(*host);
    return routine.routine;
}

void StopCoroutine(const std::shared_ptr<Lua::RoutineValue>& routine) {
    if (routine) {
        routine->Stop();
    }
}

}  // namespace

void Lua_DorvaHelper::reg(lua_State* state) {
    using H = DorvaHelper;
    using Orrin::SceneObject;
    using Orrin::Transform;
    Lua::Class<DorvaHelper>(state, "DorvaHelper")
        .StaticProperty("version", &Constant<&kVersion>)
        .StaticProperty("DorvaAssetExtension", &Constant<&kExtension>)
        .StaticProperty("DorvaAssetIndexName", &Constant<&kIndex>)
        .StaticProperty("DorvaUpdateIndexName", &Constant<&kUpdateIndex>)
        .StaticProperty("DorvaOrrinShadersName", &Constant<&kShaders>)
        .StaticProperty("persistentDataPath", &H::persistentDataPath)
        .StaticProperty("dataPath", &H::dataPath)
        .StaticProperty("assetsPath", &H::assetsPath)
        .StaticProperty("staticAssetsPath", &H::staticAssetsPath)
        .StaticProperty("staticAssetsIndexPath", &H::staticAssetsIndexPath)
        .StaticEvent("onScreenSizeChanged", &H::onScreenSizeChanged)
        .StaticEvent("onReload", &H::onReload)
        .StaticEvent("onInternalReload", &H::onInternalReload)
        .StaticEvent("onAppQuit", &H::onAppQuit)
        .StaticEvent("onAppPause", &H::onAppPause)
        .StaticEvent("onAppFocus", &H::onAppFocus)
        .StaticEvent("onBackButtonPressed", &H::onBackButtonPressed)
        .Static("Reload", &H::Reload)
        .Static(
            "IsChild",
            +[](Transform* parent, Transform* child) { return H::IsChild(parent, child); })
        .Static(
            "AddChild", +[](SceneObject* parent) { return H::AddChild(parent); })
        .Static(
            "AddChild",
            +[](SceneObject* parent, SceneObject* source) { return H::AddChild(parent, source); })
        .Static(
            "RemoveChildren", +[](SceneObject* parent) { H::RemoveChildren(parent); })
        .Static(
            "RemoveChildren", +[](Transform* parent) { H::RemoveChildren(parent); })
        .Static(
            "Destroy", +[](Orrin::Object* object) { H::Destroy(object); })
        .Static(
            "SetLayer", +[](SceneObject* go, int layer) { H::SetLayer(go, layer); })
        .Static("SetGray", &H::SetGray)
        .Static("StartCoroutine", &StartCoroutine)
        .Static("StopCoroutine", &StopCoroutine);
}

}  // namespace Dorva
