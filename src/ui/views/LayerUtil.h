#pragma once
// Hides and shows UI subtrees by moving them between the visible UI layer and the hide layer.
#include <string_view>

namespace Orrin {
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Dorva {

class LayerUtil {
public:
    static constexpr std::string_view LAYER_ROOT = "UI";
    static constexpr std::string_view LAYER_UIINVISIBLE = "UIHideView";
    /// Rich-text labels keep their style templates on this layer: a subtree on it keeps it.
    static constexpr std::string_view LAYER_UICACHE = "UICache";

    /// Sets the named layer on `object` and, with `child`, on its whole subtree (inactive parts
    /// too). Nothing for a missing object or one whose own layer is "UICache". A name the host
    /// does not know throws `Argument`.
    static void SetLayer(Orrin::SceneObject* object, std::string_view name, bool child = true);
    /// Hides (`invisible`) a subtree on "UI" by moving it to "UIHideView" and switching its
    /// raycaster off, or shows one on "UIHideView" again; any other layer is left alone. A
    /// missing object throws `ArgumentNull`.
    static void SetUIInactive(Orrin::Transform* ui, bool invisible);
    /// Whether `ui` is present and on "UIHideView".
    static bool IsUIHide(const Orrin::Transform* ui);
    static bool IsUIHide(const Orrin::SceneObject* object);
};

}  // namespace Dorva
