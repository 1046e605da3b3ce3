#pragma once
// The queue of what must be laid out or regenerated before the canvases draw. Once a frame, in
// the layout phase, the host runs it: canvases hear they are about to render (changes made then
// show in this frame), layout elements rebuild in three passes from the outermost in, clippers
// clip, graphics regenerate, and canvases batch what changed. An element queued while its own
// kind of rebuild runs waits for the next frame.
#include "base/Callback.h"

namespace Orrin {

class Transform;

enum class CanvasUpdate {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4
};

/// Something that takes part in the rebuild. It must unregister before it dies.
class ICanvasElement {
public:
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    /// Its place in the hierarchy, which orders the layout passes.
    virtual Transform* elementTransform() = 0;

protected:
    ~ICanvasElement() = default;
};

/// Told after layout and before graphics regenerate: masks compute their clipping.
class IClipper {
public:
    virtual void PerformClipping() = 0;

protected:
    ~IClipper() = default;
};

struct WillRenderCanvases : Callback<WillRenderCanvases, void()> {
    using Callback::Callback;
};

class CanvasUpdateRegistry {
public:
    /// False when it was queued already or layout is being rebuilt.
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
        TryRegisterCanvasElementForLayoutRebuild(element);
    }
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
    static void RegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
        TryRegisterCanvasElementForGraphicRebuild(element);
    }
    static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    static void RegisterClipper(IClipper& clipper);
    static void UnregisterClipper(IClipper& clipper);

    /// Runs the whole update now (the host runs it once a frame). Called while it runs, it
    /// returns at once.
    static void PerformUpdate();
    static Event<WillRenderCanvases>& willRenderCanvases();
    /// Makes sure the frame's update is installed in the host's frame.
    static void EnsureInstalled();
};

}  // namespace Orrin
