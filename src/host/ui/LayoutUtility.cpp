/*
 * Answers size queries by scanning the components on a rect's object at every call, with nothing
 * cached. The minimum, preferred and flexible queries each hand a getter for the axis (0 is width,
 * any other value height) to one shared scan, which picks the winning answer. The test for
 * ignoring layout is a separate scan over the same components.
 */
#include "host/ui/LayoutUtility.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/LayoutElementInterfaces.h"

#include <algorithm>

namespace Orrin {

namespace {

// Answers of 50 and 80 at priority 0 and of -1 at priority 1 give 80, because a negative answer is
// dropped before its priority counts. With no answer left, the fallback is returned.
template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    float result = fallback;
    int priority = -2147483647;
    for (Component* c : rect.sceneObject().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c);
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        // An element that is not a behaviour has no enabled state, so it counts.
        if (!element || (behaviour && !behaviour->isActiveAndEnabled())) {
            continue;
        }
        float value = get(*element);
        if (value < 0) {
            continue;
        }
        int p = element->layoutPriority();
        if (p > priority) {
            priority = p;
            result = value;
        } else if (p == priority && value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0
                          ? Property(
                                rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0)
                          : Property(
                                rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // A minimum of 40 with a preferred size of 30 gives 40.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// One active component that asks to be ignored is enough, whatever the others answer.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (Component* c : rect.sceneObject().components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (ignorer && (!behaviour || behaviour->isActiveAndEnabled()) && ignorer->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace Orrin
