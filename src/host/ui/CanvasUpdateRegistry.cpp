/*
 * Keeps one queue of elements for layout and one for graphics, and drains both in a fixed sequence
 * of stages. Registering fills a queue and makes sure the world calls PerformUpdate in its layout
 * phase; PerformUpdate then moves each queue in turn into a shared running list and walks that.
 * The lists hold bare pointers, so unregistering has to reach all three. Flags in the shared state
 * turn away an update within an update, and a registration for the kind of rebuild under way.
 */
#include "host/ui/CanvasUpdateRegistry.h"

#include "base/Services.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/ClipperRegistry.h"

#include <algorithm>
#include <vector>

namespace Orrin {

namespace {

struct RegistryState {
    std::vector<ICanvasElement*> layout;
    std::vector<ICanvasElement*> graphics;
    std::vector<ICanvasElement*> running;  // the queue being rebuilt now
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
    bool performing = false;
    bool installed = false;
    Event<WillRenderCanvases> willRender;
};

RegistryState& State() {
    return Services::Get<RegistryState>();
}

// Counts the ancestors; an element with no transform, or at the root, counts 0 and sorts first. It
// dereferences the element, so the sort has to come before the first Rebuild, which may leave
// nulls in the list.
int Depth(ICanvasElement* element) {
    int depth = 0;
    for (Transform* t = element->elementTransform(); t && t->parent(); t = t->parent()) {
        ++depth;
    }
    return depth;
}

bool Queue(std::vector<ICanvasElement*>& queue, ICanvasElement& element) {
    // An element is queued once however many changes ask for it, so it is rebuilt once per pass.
    if (std::find(queue.begin(), queue.end(), &element) != queue.end()) {
        return false;
    }
    queue.push_back(&element);
    return true;
}

// Runs one queue: the element list is taken out first, and an element that unregisters while
// it runs (or is unregistered by another) is skipped through the null left in its place.
template <class F>
void RunQueue(std::vector<ICanvasElement*>& queue, F&& each) {
    auto& state = State();
    state.running.swap(queue);
    queue.clear();
    each(state.running);
    state.running.clear();
}

}  // namespace

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
    auto& state = State();
    EnsureInstalled();
    // The request is refused, not kept: after false from here the element has not been queued. A
    // graphic request made during layout is accepted and served later in the same update.
    if (state.rebuildingLayout) {
        return false;
    }
    return Queue(state.layout, element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
    auto& state = State();
    EnsureInstalled();
    if (state.rebuildingGraphics) {
        return false;
    }
    return Queue(state.graphics, element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
    auto& state = State();
    std::erase(state.layout, &element);
    std::erase(state.graphics, &element);
    // Nulled, not erased: the passes walk this list by index, and erasing would shift the next
    // element into a slot already passed, so it would miss its turn.
    std::replace(state.running.begin(), state.running.end(), &element,
                 static_cast<ICanvasElement*>(nullptr));
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return State().rebuildingLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() {
    return State().rebuildingGraphics;
}

void CanvasUpdateRegistry::RegisterClipper(IClipper& clipper) {
    EnsureInstalled();
    ClipperRegistry::Register(clipper);
}

void CanvasUpdateRegistry::UnregisterClipper(IClipper& clipper) {
    ClipperRegistry::Unregister(clipper);
}

Event<WillRenderCanvases>& CanvasUpdateRegistry::willRenderCanvases() {
    return State().willRender;
}

void CanvasUpdateRegistry::EnsureInstalled() {
    auto& state = State();
    if (!state.installed) {
        state.installed = true;
        World::Current().Install(Phase::Layout, 0, [] { PerformUpdate(); });
    }
}

void CanvasUpdateRegistry::PerformUpdate() {
    auto& state = State();
    // Asked again from inside (a listener of the notification forcing an update), the update
    // already running does the work; running it again would never end.
    if (state.performing) {
        return;
    }
    state.performing = true;
    // Clears the flag on every way out, an exception included; left set, it would make each later
    // update return at once.
    struct Done {
        bool& performing;
        ~Done() { performing = false; }
    } done{state.performing};
    // Raised before either queue is taken, so what the listeners register is rebuilt in this same
    // update.
    state.willRender.Raise();
    Canvas::UpdateRootCanvases();

    state.rebuildingLayout = true;
    RunQueue(state.layout, [](std::vector<ICanvasElement*>& list) {
        // Outermost first, so that a parent's size is known when its children lay out.
        std::stable_sort(list.begin(), list.end(),
                         [](ICanvasElement* a, ICanvasElement* b) { return Depth(a) < Depth(b); });
        // Every element finishes a pass before the next begins: a parent P and child C run P0 C0
        // P1 C1 P2 C2. The slot is read again each time, because an earlier Rebuild may have
        // nulled it.
        for (int pass = 0; pass <= static_cast<int>(CanvasUpdate::PostLayout); ++pass) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (ICanvasElement* element = list[i]) {
                    World::Current().Guard(
                        nullptr, [&] { element->Rebuild(static_cast<CanvasUpdate>(pass)); });
                }
            }
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (ICanvasElement* element = list[i]) {
                element->LayoutComplete();
            }
        }
    });
    state.rebuildingLayout = false;

    // A clipper may still queue graphics for the stage below, but layout it queues here waits for
    // the next update.
    ClipperRegistry::Cull();

    state.rebuildingGraphics = true;
    RunQueue(state.graphics, [](std::vector<ICanvasElement*>& list) {
        // Not sorted by depth, unlike layout: graphics regenerate in the order they were queued.
        for (int pass = static_cast<int>(CanvasUpdate::PreRender);
             pass <= static_cast<int>(CanvasUpdate::LatePreRender); ++pass) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (ICanvasElement* element = list[i]) {
                    World::Current().Guard(
                        nullptr, [&] { element->Rebuild(static_cast<CanvasUpdate>(pass)); });
                }
            }
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (ICanvasElement* element = list[i]) {
                element->GraphicUpdateComplete();
            }
        }
    });
    state.rebuildingGraphics = false;

    // Last, so that the batches are built from the graphics just regenerated.
    Canvas::BatchAll();
}

}  // namespace Orrin
