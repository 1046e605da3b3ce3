#pragma once
// The base of every view a view root manages: one instance of a view template under one root.
// It holds the view's root, context, scheduler proxy, object, settings and sort keys, declares
// the hooks through which it hears of its life and of its controls, and connects exposed
// controls to those hooks.
//
// Views are plain objects owned by their root. Hooks may open, close and destroy views, this
// one included; the root keeps a view alive while one of its hooks runs. A handle to a view
// tests false once the root destroyed it.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Value.h"
#include "core/scheduling/SchedulerProxy.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orrin {
class Component;
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Dorva {

class UIComponentCollection;
class UIContext;
class UIViewRoot;
class UIViewSettings;
class UIViewStack;

class UIView : public Orrin::Mortal, public std::enable_shared_from_this<UIView> {
public:
    ~UIView() override;

    /// The sort-layer table: sorting-layer name to the view's first sort key.
    static const std::unordered_map<std::string, int>& SortLayerDic();

    UIViewRoot* root() const;
    const std::shared_ptr<UIContext>& context() const { return m_context; }
    /// The proxy of this opening, taken from the pool on first use and released at the close.
    const std::shared_ptr<Scheduler::Proxy>& scheduler();
    bool hasScheduler() const { return m_Scheduler != nullptr; }
    /// The view object; null until the template is instantiated and after it is destroyed.
    Orrin::SceneObject* gameObject() const;
    Orrin::Transform* transform() const;
    UIViewSettings* setting() const;
    int echelon = 0;
    int sortLayer = 0;
    int order = 0;

    /// The asset path of the view template.
    virtual std::string prefabPath() const = 0;
    virtual bool blockBackButton() const { return m_blockBackButton; }
    virtual void setBlockBackButton(bool block) { m_blockBackButton = block; }

    // Hooks; the base versions do nothing. Table-view hooks receive the table view and its cell.
    virtual void OnBackButtonPressed() {}
    virtual void OnLocalized() {}
    virtual void OnCreated() {}
    virtual void OnOpened() {}
    virtual void OnFocusChanged(bool focus) {}
    virtual void OnClosed() {}
    virtual void OnDestroyed() {}
    virtual void OnSetVisible(bool isVisible) {}
    virtual void OnButtonClick(Orrin::Component* com) {}
    virtual void OnValueChanged(Orrin::Component* com, int value) {}
    virtual void OnValueChanged(Orrin::Component* com, float value) {}
    virtual void OnValueChanged(Orrin::Component* com, bool value) {}
    virtual void OnValueChanged(Orrin::Component* com, const std::string& value) {}
    virtual void OnTableViewCellInit(Orrin::Component* tableView, Orrin::Component* cell,
                                     const Orrin::Value& data) {}
    virtual void OnTableViewCellRefresh(Orrin::Component* tableView, Orrin::Component* cell,
                                        const Orrin::Value& data) {}
    virtual void OnTableViewSelected(Orrin::Component* tableView, const Orrin::Value& data) {}
    virtual void OnTableViewDeselected(Orrin::Component* tableView, const Orrin::Value& data) {}
    virtual void OnTableViewCellClick(Orrin::Component* tableView, Orrin::Component* cell,
                                      Orrin::SceneObject* target, const Orrin::Value& data) {}
    virtual void OnBeforeViewStackValueChanged(UIViewStack* viewStack) {}

    // The root's steps.
    /// Instantiates `tmpl`, finds or adds the settings, calls `OnCreated`, then reads the sort
    /// keys. A canvas on a sorting layer outside the table throws `Argument`, after the new
    /// object is destroyed again.
    static void InternalCreated(UIView& view, const Orrin::SceneObject& tmpl);
    /// Subscribes `OnLocalized` (once), stores the context and calls `OnOpened`.
    static void InternalOpened(UIView& view, std::shared_ptr<UIContext> context);
    static void InternalFocusChanged(UIView& view, bool active);
    /// Calls `OnClosed`; unless that hook opened the view again, ends the language
    /// subscription, closes the roots nested in the view, and drops the context and the
    /// scheduler proxy.
    static void InternalClosed(UIView& view);

    /// The collection on `component`'s object; with `bindEvents`, its controls are bound first.
    /// Throws `MissingObject` when there is none.
    UIComponentCollection& GetComponents(Orrin::Component& component, bool bindEvents);
    /// Connects each exposed control to the hooks. Listeners are only added: binding a list twice
    /// calls every hook twice.
    void BindEvents(const std::vector<Orrin::Ref<Orrin::Component>>& coms);

    /// Set by the root: the view's root, once, at creation.
    void setRoot(UIViewRoot* root);
    /// Counts openings, so that a close can tell that a hook opened the view again.
    unsigned openings() const { return m_openings; }
    /// Whether the notch adaptation was applied to the present view object.
    bool adapted = false;
    /// The root destroyed the view: handles test false and the language subscription ends.
    void Retire();

protected:
    UIView();

private:
    void Unsubscribe();

    std::shared_ptr<Scheduler::Proxy> m_Scheduler;
    Orrin::Ref<UIViewRoot> m_root;
    std::shared_ptr<UIContext> m_context;
    Orrin::Ref<Orrin::SceneObject> m_gameObject;
    Orrin::Ref<UIViewSettings> m_setting;
    bool m_blockBackButton = false;
    unsigned m_openings = 0;
    Orrin::Action m_localized;
    bool m_subscribed = false;
};

}  // namespace Dorva
