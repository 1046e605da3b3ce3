#include "scriptapi/bindings/facade/Lua_Util.h"

#include "base/Error.h"
#include "core/assets/ResMgr.h"
#include "core/forwarding/FollowTarget.h"
#include "core/framework/HpBarOrder.h"
#include "core/framework/Util.h"
#include "core/net/LuaDownloader.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"
#include "host/render/Camera.h"
#include "host/ui/BaseMeshEffect.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "lua/OptionalList.h"
#include "lua/OrMissing.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/ParticleLength.h"
#include "scriptapi/bindings/facade/UtilServices.h"
#include "ui/views/UIComponentCollection.h"
#include "ui/widgets/buttons/ToggleSound.h"
#include "ui/widgets/groups/UIItem.h"
#include "ui/widgets/locale/TextRefresh.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIImage.h"

namespace Lua {
// Scripts may make a facade object; it serves nothing, all its operations being static.
template <>
struct IsSharedType<Dorva::Util> : std::true_type {};
}  // namespace Lua

namespace Dorva {

namespace {

using Orrin::Component;
using Orrin::SceneObject;
using Orrin::Transform;

template <class T>
T* OwnComponent(const SceneObject* go) {
    return go && go->alive() ? go->GetComponent<T>() : nullptr;
}

void LoadSprite(UIImage* image, const std::string& atlasPath, const std::string& spriteName) {
    if (image == nullptr) {
        Orrin::ThrowArgumentNull("image");
    }
    auto* atlas = dynamic_cast<UIAtlas*>(ResMgr::LoadByPath(atlasPath, UIAtlas::StaticType()));
    image->setAtlas(atlas);
    if (image->spriteName() != spriteName) {
        image->setSpriteName(spriteName);
    }
}

SceneObject* AddChild(Component* parent, SceneObject* prefab) {
    SceneObject* made = nullptr;
    if (prefab) {
        made = ResMgr::InstantiatePrefab(*prefab);
        if (made) {
            made->setName(prefab->name());
        }
    }
    if (made == nullptr) {
        made = new SceneObject("GameObject");
    }
    if (parent) {
        made->transform().SetParent(&parent->transform(), true);
        bool rectParent = dynamic_cast<Orrin::RectTransform*>(&parent->transform()) != nullptr;
        if (rectParent && dynamic_cast<Orrin::RectTransform*>(&made->transform()) == nullptr) {
            made->ReplaceTransform(Orrin::RectTransform::StaticType());
        }
    }
    Transform& t = made->transform();
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotation(Orrin::Quaternion::Identity());
    t.setLocalScale({1, 1, 1});
    return made;
}

void SetFollowPosition(Transform* res, Transform* target) {
    if (res == nullptr || target == nullptr) {
        Orrin::Log::Error("设置要跟随位置的目标为空");
        return;
    }
    auto* follow = res->sceneObject().GetComponent<FollowTarget>();
    if (follow == nullptr) {
        follow = &res->sceneObject().AddComponent<FollowTarget>();
    }
    follow->SetFollow(target);
}

void GetTransformMap(Transform* root, const Lua::Table& info) {
    if (root == nullptr || !info) {
        return;
    }
    lua_State* L = info.ref->mainState();
    int top = lua_gettop(L);
    info.ref->Push(L);
    for (Transform* t : Util::TransformMapOrder(root)) {
        Lua::Convert<Transform*>::Push(L, t);
        lua_setfield(L, -2, t->sceneObject().name().c_str());
    }
    lua_settop(L, top);
}

std::optional<std::vector<Component*>> GetUIComponent(SceneObject* uiViewObj) {
    auto* collection = OwnComponent<UIComponentCollection>(uiViewObj);
    if (collection == nullptr) {
        return std::nullopt;
    }
    std::vector<Component*> list;
    for (const auto& component : collection->GetComponentList()) {
        list.push_back(component.TryGet());
    }
    return list;
}

}  // namespace

void Lua_Util::reg(lua_State* state) {
    using S = UtilServices;
    Lua::Class<Util>(state, "Util")
        .Constructor<>()
        .StaticProperty(
            "COMPAIR_SCALE", +[] { return std::int32_t{1000}; })
        // Hierarchy.
        .Static("SetParent", &Lua::Tolerant<&Util::SetParent>::Call)
        .Static("SetParentAndReset", &Lua::Tolerant<&Util::SetParentAndReset>::Call)
        .Static("SetParentAndKeepScale", &Lua::Tolerant<&Util::SetParentAndKeepScale>::Call)
        .Static("ResetLocalTr", &Lua::Tolerant<&Util::ResetLocalTr>::Call)
        .Static("Vec2Rotate", &Util::Vec2Rotate)
        .Static("SetPos", &Util::SetPos)
        .Static(
            "FindChildByName",
            +[](Transform* root, const std::string& name) {
                return Util::FindChildByName(root, name);
            })
        .Static(
            "GetChildByPartName",
            +[](Lua::OrMissing<Transform> root, const std::string& partName) {
                return Util::GetChildByPartName(root, partName);
            })
        .Static("GetTrChilds", &Lua::Tolerant<&Util::GetTrChilds>::Call)
        .Static("GetTransformMap", &Lua::Tolerant<&GetTransformMap>::Call)
        .Static("AddChild", &Lua::Tolerant<&AddChild>::Call)
        .Static(
            "Instantiate",
            +[](SceneObject* go) {
                if (go == nullptr) {
                    Orrin::ThrowArgumentNull("go");
                }
                return static_cast<SceneObject*>(Orrin::Object::Instantiate(*go));
            })
        .Static("SetFollowPosition", &Lua::Tolerant<&SetFollowPosition>::Call)
        .Static("DeepCloneComponent", &Lua::Tolerant<&Util::DeepCloneComponent>::Call)
        .Static("DestroyTransform", &Lua::Tolerant<&Util::DestroyTransform>::Call)
        .Static("DestroyGameObject", &Lua::Tolerant<&Util::DestroyGameObject>::Call)
        .Static("IsTransformNull", &Lua::Tolerant<&Util::IsTransformNull>::Call)
        .Static("IsGameObjectNull", &Lua::Tolerant<&Util::IsGameObjectNull>::Call)
        // Activation, layers and tags.
        .Static("SetLayerAll", &Lua::Tolerant<&Util::SetLayerAll>::Call)
        .Static("SetActive", &Lua::Tolerant<&Util::SetActive>::Call)
        .Static("SetTransformActive", &Lua::Tolerant<&Util::SetTransformActive>::Call)
        .Static("SetComponetActive", &Lua::Tolerant<&Util::SetComponetActive>::Call)
        .Static("SetMultiComponetActive", &Lua::Tolerant<&Util::SetMultiComponetActive>::Call)
        .Static("SetChildsActive", &Lua::Tolerant<&Util::SetChildsActive>::Call)
        .Static("SetObjActiveReset", &Lua::Tolerant<&Util::SetObjActiveReset>::Call)
        .Static("GetGameObjectActive", &Lua::Tolerant<&Util::GetGameObjectActive>::Call)
        .Static("KeepSelfLayerEqualParentLayer",
                &Lua::Tolerant<&Util::KeepSelfLayerEqualParentLayer>::Call)
        .Static("SetTag", &Lua::Tolerant<&Util::SetTag>::Call)
        // Scenes, UI objects and the platform.
        .Static(
            "SetSceneActive", +[](const std::string& name) { Util::SetSceneActive(name); })
        .Static(
            "SetSceneActive",
            +[](const std::string& name, bool isUse, const std::vector<std::string>& roots) {
                Util::SetSceneActive(name, isUse, roots);
            })
        .Static(
            "IsInStringArrays",
            +[](const std::string& str, const std::vector<std::string>& strs) {
                return Util::IsInStringArrays(str, strs);
            })
        .Static(
            "UnLoadSceneName", +[](const std::string& name) { Util::UnLoadSceneName(name); })
        .Static("EnableEventSystem", &Util::EnableEventSystem)
        .Static("AddUI3dObj", &Lua::Tolerant<&Util::AddUI3dObj>::Call)
        .Static("GetUI3dObjRoot", &Util::GetUI3dObjRoot)
        .Static(
            "GetUI3dObj", +[](const std::string& name) { return Util::GetUI3dObj(name); })
        .Static("SetUIOrder", &Util::SetUIOrder)
        .Static("GetUIComponent", &Lua::Tolerant<&GetUIComponent>::Call)
        .Static(
            "GetUIItemByTransform",
            +[](Lua::OrMissing<Transform> tran) {
                return OwnComponent<UIItem>(tran ? &tran.object->sceneObject() : nullptr);
            })
        .Static(
            "GetUIItemByGameobject",
            +[](Lua::OrMissing<SceneObject> go) { return OwnComponent<UIItem>(go); })
        .Static(
            "GetToggleSoundByGameobject",
            +[](Lua::OrMissing<SceneObject> go) { return OwnComponent<ToggleSound>(go); })
        .Static(
            "GetOutLine",
            +[](Lua::OrMissing<Component> label) {
                return OwnComponent<Orrin::Outline>(label ? &label.object->sceneObject() : nullptr);
            })
        .Static("LoadSprite", &LoadSprite)
        .Static(
            "GetFileName",
            +[](std::optional<std::string> path) -> std::optional<std::string> {
                return Util::GetFileName(path ? std::optional<std::string_view>(*path)
                                              : std::nullopt);
            })
        .Static("GetLodLevel", &Util::GetLodLevel)
        .Static(
            "SetLodLevel",
            +[](std::int32_t lodLevel) {
                if (Util::StoreLodLevel(lodLevel)) {
                    EffectMgr::GetInstance().SetEffectLodLevel(lodLevel);
                }
            })
        .Static("RefreshAllText", &TextRefresh::Start)
        .Static("IsEditor", &Util::IsEditor)
        .Static("IsEidtorOsx", &Util::IsEidtorOsx)
        .Static("GetPlatform", &Util::GetPlatform)
        // Script data, digests, HTTP and the device.
        .Static(
            "LoadBytes",
            +[](const std::string& path) -> std::optional<std::string> {
                auto bytes = S::LoadBytes(path);
                if (!bytes) {
                    return std::nullopt;
                }
                return std::string(bytes->begin(), bytes->end());
            })
        .Static(
            "LoadDescText", +[](const std::string& path) { return S::LoadDescText(path); })
        .Static("GetFile", &S::GetFile)
        .Static(
            "Md5Sum", +[](const std::string& text) { return S::Md5Sum(text); })
        .Static("GetIndexMd5", &S::GetIndexMd5)
        .Static("GetPatchMd5", &S::GetPatchMd5)
        .Static("SendHttpData", &S::SendHttpData)
        .Static("GetHttp", &S::GetHttp)
        .Static(
            "PostHttpJsonData",
            +[](std::string url, const std::string& data, HttpTextCallback callBack,
                const std::optional<std::string>& signKey) {
                S::PostHttpJsonData(std::move(url), data, std::move(callBack), signKey);
            })
        .Static(
            "UpdateLuaData", +[](const std::string& ip,
                                 std::int32_t port) { LuaDownloader::UpdateLuaData(ip, port); })
        .Static(
            "CallLuaMethod",
            +[](const std::string& luaName, const std::string& method,
                const std::vector<Orrin::Value>& args) { S::CallLuaMethod(luaName, method, args); })
        .Static("GetDeviceId", &S::GetDeviceId)
        .Static("GetBatteryLevel", &S::GetBatteryLevel)
        .Static("GetGyroAttitude", &S::GetGyroAttitude)
        .Static("KeyBoardVisible", &S::KeyBoardVisible)
        .Static("ShowPhoneVibrate", &S::ShowPhoneVibrate)
        .Static("SendDeviceInfo", &S::SendDeviceInfo)
        .Static("RuntimeGC", &S::RuntimeGC)
        .Static(
            "PauseEditor", +[] {})
        // Members whose work lives with the effects and the world's UI markers.
        .Static(
            "ParticleSystemLength", +[](SceneObject* go) { return ParticleSystemLength(go); })
        .Static(
            "ProcessHpBarOrder", +[](Transform* hpBar, Transform* owner, float offset,
                                     Orrin::Camera* mainCam, Orrin::Camera* uiCam) {
                auto* bar = dynamic_cast<Orrin::RectTransform*>(hpBar);
                if (hpBar && !bar) {
                    Orrin::ThrowArgument("hpBar", "must be the rect transform of a UI element");
                }
                return HpBarOrder::Process(bar, owner, offset, mainCam, uiCam);
            });
}

}  // namespace Dorva
