#pragma once
// Lays out a subtree again: every layout element computes its sizes from the leaves up, every
// controller places from the root down, first along x and then along y.
//
// `MarkLayoutForRebuild` finds the outermost object above a change whose layout depends on it
// (the highest unbroken chain of layout groups) and queues that subtree for the frame's layout.
#include "host/ui/CanvasUpdateRegistry.h"

namespace Orrin {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Lays out the subtree of `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
};

}  // namespace Orrin
