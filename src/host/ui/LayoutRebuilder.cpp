#include "host/ui/LayoutRebuilder.h"

#include "base/Services.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/LayoutElementInterfaces.h"

#include <map>
#include <memory>
#include <vector>

namespace Orrin {

namespace {

bool Active(Component* c) {
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class T>
void Each(RectTransform& rect, std::vector<T*>& out) {
    out.clear();
    for (Component* c : rect.sceneObject().components()) {
        if (auto* typed = dynamic_cast<T*>(c); typed && Active(c)) {
            out.push_back(typed);
        }
    }
}

bool HasGroup(RectTransform& rect) {
    for (Component* c : rect.sceneObject().components()) {
        if (dynamic_cast<ILayoutGroup*>(c) && Active(c)) {
            return true;
        }
    }
    return false;
}

bool HasController(RectTransform& rect) {
    for (Component* c : rect.sceneObject().components()) {
        if (dynamic_cast<ILayoutController*>(c) && Active(c)) {
            return true;
        }
    }
    return false;
}

void CalculateInputs(RectTransform& rect, bool horizontal) {
    if (!rect.sceneObject().activeInHierarchy()) {
        return;
    }
    // Children first: a group's size comes from its children's.
    std::vector<Ref<Transform>> children(rect.children().begin(), rect.children().end());
    for (const Ref<Transform>& child : children) {
        if (auto* r = dynamic_cast<RectTransform*>(child.TryGet())) {
            CalculateInputs(*r, horizontal);
        }
    }
    std::vector<ILayoutElement*> elements;
    Each(rect, elements);
    for (ILayoutElement* e : elements) {
        horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
    }
}

void SetLayout(RectTransform& rect, bool horizontal) {
    if (!rect.sceneObject().activeInHierarchy()) {
        return;
    }
    std::vector<ILayoutController*> controllers;
    Each(rect, controllers);
    // Self controllers size the object before groups place its children.
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) {
            horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
        }
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) {
            horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
        }
    }
    std::vector<Ref<Transform>> children(rect.children().begin(), rect.children().end());
    for (const Ref<Transform>& child : children) {
        if (auto* r = dynamic_cast<RectTransform*>(child.TryGet())) {
            SetLayout(*r, horizontal);
        }
    }
}

class PendingLayout final : public ICanvasElement {
public:
    explicit PendingLayout(RectTransform& root) : m_root(&root) {}
    ~PendingLayout() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this); }

    void Rebuild(CanvasUpdate executing) override;
    Transform* elementTransform() override { return m_root.TryGet(); }
    void LayoutComplete() override;

    Ref<RectTransform> m_root;
};

struct RebuilderState {
    std::map<const RectTransform*, std::unique_ptr<PendingLayout>> pending;
};

void PendingLayout::Rebuild(CanvasUpdate executing) {
    RectTransform* root = m_root.TryGet();
    if (executing != CanvasUpdate::Layout || !root) {
        return;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

void PendingLayout::LayoutComplete() {
    // The registry is done with this element; drop it (it holds nothing else).
    auto& pending = Services::Get<RebuilderState>().pending;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->second.get() == this) {
            std::unique_ptr<PendingLayout> self = std::move(it->second);
            pending.erase(it);
            return;  // `self` frees this element on return
        }
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    CalculateInputs(layoutRoot, true);
    SetLayout(layoutRoot, true);
    CalculateInputs(layoutRoot, false);
    SetLayout(layoutRoot, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& changed) {
    RectTransform* start = &changed;
    if (!changed.sceneObject().activeInHierarchy()) {
        // Switched off: its group must close the gap it leaves.
        start = dynamic_cast<RectTransform*>(changed.parent());
        if (!start || !start->sceneObject().activeInHierarchy()) {
            return;
        }
    }
    RectTransform& rect = *start;
    RectTransform* root = &rect;
    // Up through the parents as long as each lays out its children.
    for (Transform* t = rect.parent(); t; t = t->parent()) {
        auto* r = dynamic_cast<RectTransform*>(t);
        if (!r || !HasGroup(*r)) {
            break;
        }
        root = r;
    }
    if (root == &rect && !HasController(rect)) {
        return;  // nothing here lays anything out
    }
    auto& pending = Services::Get<RebuilderState>().pending;
    auto it = pending.find(root);
    if (it != pending.end() && it->second->m_root.TryGet() == root) {
        return;
    }
    auto made = std::make_unique<PendingLayout>(*root);
    if (CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(*made)) {
        pending[root] = std::move(made);
    }
}

}  // namespace Orrin
