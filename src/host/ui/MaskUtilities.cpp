/*
 * Answers questions about masks and canvases by walking from a transform up through its parents,
 * reading the live hierarchy each time. The clipping walks end at a canvas that overrides sorting,
 * after looking at the masks on that canvas's own object.
 */
#include "host/ui/MaskUtilities.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/ui/Canvas.h"
#include "host/ui/Mask.h"
#include "host/ui/RectMask2D.h"

namespace Orrin {

namespace {

// The first active component of the type on this one object, or null; disabled ones are passed
// over.
template <class T>
T* Enabled(const SceneObject& object) {
    for (Component* c : object.components()) {
        if (auto* typed = dynamic_cast<T*>(c); typed && typed->isActiveAndEnabled()) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace

void MaskUtilities::NotifyStencilStateChanged(Component& component) {
    if (auto* canvas = static_cast<Canvas*>(
            component.sceneObject().GetComponentInParent(Canvas::StaticType()))) {
        canvas->MarkDirty();
    }
}

// Counting starts at the parent, so a mask on `transform` itself is left out. With masks on a root
// and its child, a grandchild stopping after the root gets 2. The equality test comes first
// because a walk from the parent would never meet `stopAfter` and would count on to the top.
int MaskUtilities::GetStencilDepth(const Transform& transform, const Transform& stopAfter) {
    int depth = 0;
    if (&transform == &stopAfter) {
        return depth;
    }
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        if (auto* mask = Enabled<Mask>(t->sceneObject()); mask && mask->MaskEnabled()) {
            ++depth;
        }
        if (t == &stopAfter) {
            break;
        }
    }
    return depth;
}

bool MaskUtilities::IsDescendantOrSelf(const Transform* father, const Transform* child) {
    if (father == nullptr || child == nullptr) {
        return false;
    }
    for (const Transform* t = child; t; t = t->parent()) {
        if (t == father) {
            return true;
        }
    }
    return false;
}

RectMask2D* MaskUtilities::GetRectMaskForClippable(const Component& clippable) {
    for (const Transform* t = &clippable.transform(); t; t = t->parent()) {
        if (auto* mask = Enabled<RectMask2D>(t->sceneObject())) {
            return mask;
        }
        if (auto* canvas = Enabled<Canvas>(t->sceneObject()); canvas && canvas->overrideSorting()) {
            break;  // a canvas drawn on its own is clipped by nothing above it
        }
    }
    return nullptr;
}

void MaskUtilities::GetRectMasksForClip(const RectMask2D& clipper,
                                        std::vector<RectMask2D*>& masks) {
    // The caller's vector is emptied first, so it can be reused between calls.
    masks.clear();
    for (const Transform* t = &clipper.transform(); t; t = t->parent()) {
        if (auto* mask = Enabled<RectMask2D>(t->sceneObject())) {
            masks.push_back(mask);
        }
        if (auto* canvas = Enabled<Canvas>(t->sceneObject()); canvas && canvas->overrideSorting()) {
            break;
        }
    }
}

// Each enabled canvas replaces the one found below it, until one overrides sorting and ends the
// walk. From C inside B inside A, the result is B if only B overrides, and A if none does.
Transform* MaskUtilities::FindRootSortOverrideCanvas(const Transform& start) {
    Transform* found = nullptr;
    for (const Transform* t = &start; t; t = t->parent()) {
        if (auto* canvas = Enabled<Canvas>(t->sceneObject())) {
            found = &canvas->transform();
            if (canvas->overrideSorting()) {
                break;
            }
        }
    }
    return found;
}

}  // namespace Orrin
