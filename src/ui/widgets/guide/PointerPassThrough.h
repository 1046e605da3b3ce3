#pragma once
// Hands a pointer event that reached an overlay on to what lies under it: the first UI hit at
// the event's position that the caller accepts gets the same event, bubbling up its parents
// until a handler takes it.
//
// Overlays may be stacked and may pass into one another: while an object is passing an event,
// hits on it are skipped, and an event that comes back to it is dropped, so a pass always ends.
#include <functional>

namespace Orrin {
class PointerEventData;
class SceneObject;
}  // namespace Orrin

namespace Dorva {

enum class PointerStage { Down, Up, Click };

class PointerPassThrough {
public:
    using Accept = std::function<bool(Orrin::SceneObject& hit)>;

    /// Whether `object` is passing an event further up the call stack; an overlay that is
    /// handles nothing, since the event is its own coming back.
    static bool IsPassing(const Orrin::SceneObject& object);
    /// Passes the event from `self`; false when no hit was accepted, and when `self` is
    /// already passing. The object of the event's own hit is never chosen.
    static bool Pass(Orrin::SceneObject& self, Orrin::PointerEventData& eventData,
                     PointerStage stage, const Accept& accept = nullptr);
};

}  // namespace Dorva
