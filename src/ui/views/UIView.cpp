/*
 * Carries a view from instantiation through opening, focus changes and closing to its retirement.
 * One view object can be opened and closed repeatedly, and each opening raises a counter that the
 * close compares to notice a reopening. Hooks may destroy the scene object or reopen the view, so
 * liveness and the counter are checked again after hooks have run. The language subscription,
 * context and scheduler proxy belong to an opening and are given up when it ends.
 */
#include "ui/views/UIView.h"

#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/ui/Canvas.h"
#include "host/ui/GraphicRaycaster.h"
#include "ui/views/UIComponentCollection.h"
#include "ui/views/UIContext.h"
#include "ui/views/UIEchelon.h"
#include "ui/views/UIViewRoot.h"
#include "ui/views/UIViewSettings.h"
#include "ui/views/ViewLanguage.h"

#include <exception>

namespace Dorva {

UIView::UIView() = default;

UIView::~UIView() {
    // Covers a view that is dropped without being retired; after `Retire` the flag is already
    // false and this does nothing.
    Unsubscribe();
}

const std::unordered_map<std::string, int>& UIView::SortLayerDic() {
    // Names must match exactly. A view with a canvas on "HighUI" and sorting order 7 gets
    // `sortLayer` 2 and `order` 7; one without a canvas ranks like "Default" with order 0.
    static const std::unordered_map<std::string, int> s_table = {
        {"Default", 0}, {"UIEffect", 1}, {"HighUI", 2}, {"Topmost", 3}, {"Guide", 4}, {"Max", 5},
    };
    return s_table;
}

const std::shared_ptr<Scheduler::Proxy>& UIView::scheduler() {
    if (!m_Scheduler) {
        m_Scheduler = Scheduler::Proxy::Get();
    }
    return m_Scheduler;
}

Orrin::SceneObject* UIView::gameObject() const {
    return m_gameObject.TryGet();
}

Orrin::Transform* UIView::transform() const {
    Orrin::SceneObject* object = m_gameObject.TryGet();
    return object ? &object->transform() : nullptr;
}

UIViewSettings* UIView::setting() const {
    return m_setting.TryGet();
}

UIViewRoot* UIView::root() const {
    return m_root.TryGet();
}

void UIView::setRoot(UIViewRoot* root) {
    m_root = Orrin::Ref<UIViewRoot>(root);
}

void UIView::InternalCreated(UIView& view, const Orrin::SceneObject& tmpl) {
    Orrin::SceneObject& instance = Orrin::SceneObject::Copy(tmpl, nullptr, false);
    view.m_gameObject = Orrin::Ref<Orrin::SceneObject>(&instance);
    // The flag describes the scene object, not the view, so a fresh object starts unadapted.
    view.adapted = false;
    auto* settings = instance.GetComponent<UIViewSettings>();
    if (settings == nullptr) {
        settings = &instance.AddComponent<UIViewSettings>();
    }
    view.m_setting = Orrin::Ref<UIViewSettings>(settings);
    try {
        view.OnCreated();
    } catch (const std::exception&) {
        // A hook that fails leaves no half-made view behind for the next open to place.
        view.m_gameObject = {};
        // The hook may have destroyed the object itself before it threw.
        if (instance.alive()) {
            Orrin::Object::DestroyImmediate(&instance);
        }
        throw;
    }
    // A hook can also destroy the object and return normally; the sort keys then keep their
    // earlier values.
    if (!instance.alive()) {
        return;
    }
    // Sort keys are read after `OnCreated`, so changes the hook makes to the echelon or canvas
    // count.
    auto* echelon = instance.GetComponent<UIEchelon>();
    view.echelon = echelon ? echelon->echelon : 0;
    if (auto* canvas = instance.GetComponent<Orrin::Canvas>()) {
        std::string name = canvas->sortingLayerName();
        auto it = SortLayerDic().find(name);
        if (it == SortLayerDic().end()) {
            // The open is abandoned: its object goes rather than stay unplaced among the roots.
            view.m_gameObject = {};
            Orrin::Object::DestroyImmediate(&instance);
            Orrin::Throw(Orrin::ErrorKind::Argument,
                         "the sorting layer \"" + name + "\" is not in the view sort table");
        }
        view.sortLayer = it->second;
        view.order = canvas->sortingOrder();
    } else {
        view.sortLayer = 0;
        view.order = 0;
    }
}

void UIView::InternalOpened(UIView& view, std::shared_ptr<UIContext> context) {
    if (!view.m_subscribed) {
        // The action is built once and kept, because `Unsubscribe` must pass the same one to
        // `Remove`. It holds a handle, so a call after the view is destroyed finds null.
        if (!view.m_localized) {
            Orrin::Ref<UIView> self(&view);
            view.m_localized = Orrin::Action([self] {
                if (UIView* live = self.TryGet()) {
                    live->OnLocalized();
                }
            });
        }
        ViewLanguage::onLocalized().Add(view.m_localized);
        view.m_subscribed = true;
    }
    view.m_context = std::move(context);
    // Context and counter are set before the hook, so `OnOpened` can read the context, and a close
    // started inside it already sees the new count.
    ++view.m_openings;
    view.OnOpened();
}

void UIView::InternalFocusChanged(UIView& view, bool active) {
    Orrin::SceneObject* object = view.gameObject();
    // Without a scene object the hook is skipped too.
    if (object == nullptr) {
        return;
    }
    if (auto* raycaster = object->GetComponent<Orrin::GraphicRaycaster>()) {
        raycaster->setEnabled(active);
    }
    view.OnFocusChanged(active);
}

void UIView::InternalClosed(UIView& view) {
    // Remembered before any hook runs: if the count is 3 and `OnClosed` reopens the view, it
    // becomes 4 and the cleanup stops.
    unsigned opening = view.m_openings;
    view.OnClosed();
    if (view.m_openings != opening || !view.alive()) {
        // A hook opened the view again: the new opening keeps its context, its scheduler and
        // its subscription.
        return;
    }
    view.Unsubscribe();
    if (Orrin::SceneObject* object = view.gameObject()) {
        std::vector<Orrin::Component*> nested;
        object->GetComponentsInChildren(UIViewRoot::StaticType(), true, nested);
        // Closing one nested root can destroy another, so the raw pointers become handles first
        // and each is tested just before use.
        std::vector<Orrin::Ref<UIViewRoot>> roots;
        for (Orrin::Component* each : nested) {
            roots.emplace_back(static_cast<UIViewRoot*>(each));
        }
        for (const auto& each : roots) {
            if (UIViewRoot* nestedRoot = each.TryGet()) {
                nestedRoot->CloseAll(false);
            }
        }
    }
    // Closing the nested roots runs further hooks, which may have reopened this view as well.
    if (view.m_openings != opening) {
        return;
    }
    view.m_context.reset();
    if (view.m_Scheduler) {
        Scheduler::Proxy::Release(view.m_Scheduler);
        view.m_Scheduler.reset();
    }
}

void UIView::Unsubscribe() {
    if (m_subscribed) {
        ViewLanguage::onLocalized().Remove(m_localized);
        m_subscribed = false;
    }
}

// Does not call `OnClosed` or any other hook. Each step tolerates having been done already, so it
// may follow a normal close.
void UIView::Retire() {
    Unsubscribe();
    if (m_Scheduler) {
        Scheduler::Proxy::Release(m_Scheduler);
        m_Scheduler.reset();
    }
    m_context.reset();
    if (alive()) {
        MarkDestroyed();
    }
}

}  // namespace Dorva
