#pragma once
// The hierarchy operations of the scripts' utility facade that native code calls as well. They
// test their arguments as the facade always has: a missing object mostly means "do nothing",
// and what must be there throws `ArgumentNull`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orrin {
class SceneObject;
class Transform;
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
    /// Re-parents `obj` under the UI 3D-object root keeping its world placement; with no
    /// object or no root it logs an error and does nothing else.
    static void AddUI3dObj(Orrin::SceneObject* obj);
    /// The part after the last '/' or '\'. None (with a logged error) for an absent or empty
    /// path.
    static std::optional<std::string> GetFileName(std::optional<std::string_view> path);

    /// The effect level of detail that scripts last set; 0 at start.
    static std::int32_t GetLodLevel();
    /// Stores the level; true when it changed.
    static bool StoreLodLevel(std::int32_t lodLevel);
};

}  // namespace Dorva
