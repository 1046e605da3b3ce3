#pragma once
// The hierarchy operations of the scripts' utility facade that native code calls as well. They
// test their arguments as the facade always has: a missing object mostly means "do nothing",
// and what must be there throws `ArgumentNull`.
#include "base/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {
class Component;
class SceneObject;
class Transform;
class TypeInfo;
}  // namespace Orrin

namespace Dorva {

class Util {
public:
    /// Re-parents `child` under `parent` (null: a root) keeping its world placement, then resets
    /// its local placement when `isReset`. Throws `ArgumentNull` without a child.
    static void SetParent(Orrin::Transform* child, Orrin::Transform* parent, bool isReset);
    /// Both present: re-parents keeping world placement, then resets; otherwise nothing.
    static void SetParentAndReset(Orrin::Transform* t, Orrin::Transform* parentTf);
    /// Local scale 1, then local position 0, then local rotation 0; nothing without `tr`.
    static void ResetLocalTr(Orrin::Transform* tr);
    /// Gives `root`'s object and every object below it, inactive ones included, the layer.
    static void SetLayerAll(Orrin::Transform* root, std::int32_t layer);
    /// Switches `obj` only when its own flag differs, so its hooks run on real changes only.
    static void SetActive(Orrin::SceneObject* obj, bool isActive);
    /// The part after the last '/' or '\'. None (with a logged error) for an absent or empty
    /// path.
    static std::optional<std::string> GetFileName(std::optional<std::string_view> path);

    /// `v` turned by the angle of that cosine and sine, clockwise for a positive sine.
    static Orrin::Vector2 Vec2Rotate(Orrin::Vector2 v, float cos, float sin);
    /// Puts `obj` under the UI 3D root keeping its world placement; a missing object or root
    /// is logged.
    static void AddUI3dObj(Orrin::SceneObject* obj);
    /// Makes the loaded scene `name` active; throws `Argument` when no such scene is loaded.
    static void SetSceneActive(std::string_view name);
    /// Switches the listed root objects of scene `name` on or off; switching on also makes
    /// the scene active. Throws `Argument` when no such scene is loaded.
    static void SetSceneActive(std::string_view name, bool isUse,
                               const std::vector<std::string>& isNotProRootObjName);
    static bool IsEidtorOsx() { return false; }
    static bool IsEditor() { return false; }
    static std::string GetPlatform() { return "Android"; }

    // Hierarchy. A missing root where the operation does not say otherwise throws
    // `ArgumentNull`.
    static void SetParentAndKeepScale(Orrin::Transform* t, Orrin::Transform* parentTf);
    static void SetPos(Orrin::SceneObject* obj, float x, float y, float z);
    /// Depth first below `root`, `root` itself excluded.
    static Orrin::Transform* FindChildByName(Orrin::Transform* root, std::string_view name);
    /// The first direct child whose name contains `partName`.
    static Orrin::Transform* GetChildByPartName(Orrin::Transform* root, std::string_view partName);
    /// The direct children; none (logged) without `tr`.
    static std::optional<std::vector<Orrin::Transform*>> GetTrChilds(Orrin::Transform* tr);
    /// `root`, then every transform of its subtree that is active in the hierarchy, depth
    /// first from `root`: the order in which a map by name is filled, later names winning.
    static std::vector<Orrin::Transform*> TransformMapOrder(Orrin::Transform* root);
    /// A new component of `script` on `to`'s object with every field copied from `copy`'s
    /// component of that type; null when an argument is missing.
    static Orrin::Component* DeepCloneComponent(const Orrin::TypeInfo* script,
                                                Orrin::Transform* copy, Orrin::Transform* to);
    static void DestroyTransform(Orrin::Transform* t);
    static void DestroyGameObject(Orrin::SceneObject* obj);
    static bool IsTransformNull(const Orrin::Transform* t);
    static bool IsGameObjectNull(const Orrin::SceneObject* obj);

    // Activation, layers and tags.
    static void SetTransformActive(Orrin::Transform* tr, bool isActive);
    static void SetComponetActive(Orrin::Component* com, bool isActive);
    static void SetMultiComponetActive(bool isActive, Orrin::Component* com1,
                                       Orrin::Component* com2, Orrin::Component* com3,
                                       Orrin::Component* com4, Orrin::Component* com5);
    static void SetChildsActive(Orrin::Transform* root, bool isActive);
    /// Off, then on: its disable and enable hooks run.
    static void SetObjActiveReset(Orrin::SceneObject* obj);
    /// -1 missing, 0 on, 1 off (its own flag).
    static std::int32_t GetGameObjectActive(const Orrin::SceneObject* obj);
    static void KeepSelfLayerEqualParentLayer(Orrin::SceneObject* obj, bool isAll);
    /// Tags `go` and its descendants that are active in the hierarchy.
    static void SetTag(Orrin::SceneObject* go, const std::string& tag, bool isIncludeChild);

    // Scenes and UI objects.
    static bool IsInStringArrays(std::string_view str, const std::vector<std::string>& strs);
    /// Unloads at once; throws `Argument` when no such scene is loaded.
    static void UnLoadSceneName(std::string_view name);
    static void EnableEventSystem(bool enabled);
    /// The UI 3D root's transform; none (logged) without a root.
    static Orrin::Transform* GetUI3dObjRoot();
    static Orrin::SceneObject* GetUI3dObj(std::string_view name);
    /// Gives `root` a canvas of its own sorting order, adding the canvas when missing.
    static void SetUIOrder(Orrin::Transform* root, std::int32_t order);

    /// The effect level of detail that scripts last set; 0 at start.
    static std::int32_t GetLodLevel();
    /// Stores the level; true when it changed.
    static bool StoreLodLevel(std::int32_t lodLevel);
};

}  // namespace Dorva
