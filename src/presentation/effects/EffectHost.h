#pragma once
// What the effects need from beside and above them: whether a game is running (as opposed to
// effects previewed by tools), and the camera shake that effect objects may carry, which the
// program sets at start-up. Unset, no object carries a shake.
#include <functional>

namespace Orrin {
class Component;
class SceneObject;
}  // namespace Orrin

namespace Dorva {

class EffectHost {
public:
    /// The shake component on an object, or null.
    using ShakeFinder = std::function<Orrin::Component*(Orrin::SceneObject&)>;
    /// Starts a shake component found by the finder, for an effect's order type.
    using ShakeStarter = std::function<void(Orrin::Component&, int orderType)>;

    static void SetShake(ShakeFinder finder, ShakeStarter starter);

    static bool isRunGame();
    static Orrin::Component* FindShake(Orrin::SceneObject& object);
    static void StartShake(Orrin::Component& shake, int orderType);
};

}  // namespace Dorva
