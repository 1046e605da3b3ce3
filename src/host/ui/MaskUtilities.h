#pragma once
// Questions about the masks and clipping rectangles above an element, answered the way the
// canvases draw them.
#include <vector>

namespace Orrin {

class Component;
class RectMask2D;
class Transform;

class MaskUtilities {
public:
    /// Tells the canvas above a mask or an element that what the stencil holds changed.
    static void NotifyStencilStateChanged(Component& component);
    /// The enabled masks on the objects above `transform`, up to and including `stopAfter`.
    static int GetStencilDepth(const Transform& transform, const Transform& stopAfter);
    static bool IsDescendantOrSelf(const Transform* father, const Transform* child);
    /// The nearest enabled rectangle mask on the element's object or above it, or null.
    static RectMask2D* GetRectMaskForClippable(const Component& clippable);
    /// `clipper` and the enabled rectangle masks above it within its canvas, innermost first.
    static void GetRectMasksForClip(const RectMask2D& clipper, std::vector<RectMask2D*>& masks);
    /// The transform of the outermost canvas above `start` that sorts on its own (or the
    /// outermost canvas when none does), or null without a canvas.
    static Transform* FindRootSortOverrideCanvas(const Transform& start);
};

}  // namespace Orrin
