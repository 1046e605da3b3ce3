// Connecting a template's exposed controls to the hooks of its view.
#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "ui/views/UIComponentCollection.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewStack.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/lists/UITableViewCell.h"

namespace Dorva {

// Looks for the collection on the scene object that carries the given component, and throws an
// error naming that object when there is none. The returned reference points to a component owned
// by the scene object, so it must not be kept longer than that object. Ask for binding once per
// view and collection: BindEvents adds listeners without looking for ones added earlier.
UIComponentCollection& UIView::GetComponents(Orrin::Component& component, bool bindEvents) {
    auto* collection = component.sceneObject().GetComponent<UIComponentCollection>();
    if (collection == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "\"" + component.sceneObject().name() + "\" has no UIComponentCollection");
    }
    if (bindEvents) {
        BindEvents(collection->components);
    }
    return *collection;
}

namespace {

/// A table view's cell, selection and click events reach the view's hooks; its other events
/// stay unbound.
template <class With>
void BindTableView(UITableView& table, const With& with) {
    // Each listener takes its own copy of the wrapper, because the table keeps the listener long
    // after this function has returned.
    table.onCellInit.Add(
        UITableView::OnCellEvent([with](UITableView*, UITableViewCell* cell, Orrin::Value data) {
            // The event data is captured by reference: the wrapper calls the hook before the
            // listener returns, so the parameter is still there. A hook that wants the data later
            // has to copy it.
            with([cell, &data](UIView& v, Orrin::Component* c) {
                v.OnTableViewCellInit(c, cell, data);
            });
        }));
    table.onCellRefresh.Add(
        UITableView::OnCellEvent([with](UITableView*, UITableViewCell* cell, Orrin::Value data) {
            with([cell, &data](UIView& v, Orrin::Component* c) {
                v.OnTableViewCellRefresh(c, cell, data);
            });
        }));
    table.onSelected.Add(UITableView::OnDataEvent([with](UITableView*, Orrin::Value data) {
        with([&data](UIView& v, Orrin::Component* c) { v.OnTableViewSelected(c, data); });
    }));
    table.onDeselected.Add(UITableView::OnDataEvent([with](UITableView*, Orrin::Value data) {
        with([&data](UIView& v, Orrin::Component* c) { v.OnTableViewDeselected(c, data); });
    }));
    // A cell click also passes the object that was hit, so the hook can tell apart the parts of
    // one cell.
    table.onCellClick.Add(UITableView::OnCellTouchEvent(
        [with](UITableView*, UITableViewCell* cell, Orrin::SceneObject* target, Orrin::Value data) {
            with([cell, target, &data](UIView& v, Orrin::Component* c) {
                v.OnTableViewCellClick(c, cell, target, data);
            });
        }));
}

}  // namespace

// Walks the exposed components and gives each one the listeners that fit its type. The casts are
// tried from top to bottom and the first match wins, so a new branch for a derived type must stand
// before the branch of its base. A component that matches no branch is skipped silently.
void UIView::BindEvents(const std::vector<Orrin::Ref<Orrin::Component>>& coms) {
    // Each listener holds the view and the control by handle: a destroyed view or control
    // ends what the listener does, never what it touches.
    Orrin::Ref<UIView> self(this);
    for (const auto& entry : coms) {
        // An entry that is empty or whose component is gone yields null and must not end the loop,
        // since later entries may still be good.
        Orrin::Component* com = entry.TryGet();
        if (com == nullptr) {
            continue;
        }
        Orrin::Ref<Orrin::Component> source(com);
        // The common path of all listeners: it resolves both handles when the event fires, not
        // when it is bound, and then passes the live view and control to the hook.
        auto with = [self, source](auto&& hook) {
            UIView* view = self.TryGet();
            Orrin::Component* control = source.TryGet();
            if (view && control) {
                // The hook may destroy the view; it lives until the hook returns.
                std::shared_ptr<UIView> keep = view->weak_from_this().lock();
                hook(*view, control);
            }
        };
        if (auto* button = dynamic_cast<Orrin::Button*>(com)) {
            button->onClick().AddListener(Orrin::EventListener<>(
                [with] { with([](UIView& v, Orrin::Component* c) { v.OnButtonClick(c); }); }));
        } else if (auto* slider = dynamic_cast<Orrin::Slider*>(com)) {
            // The parameter type of the listener selects the OnValueChanged that is called.
            // Sliders and scrollbars both report a float, so a view tells them apart by the
            // control it receives.
            slider->onValueChanged().AddListener(Orrin::EventListener<float>([with](float value) {
                with([value](UIView& v, Orrin::Component* c) { v.OnValueChanged(c, value); });
            }));
        } else if (auto* scrollbar = dynamic_cast<Orrin::Scrollbar*>(com)) {
            scrollbar->onValueChanged().AddListener(
                Orrin::EventListener<float>([with](float value) {
                    with([value](UIView& v, Orrin::Component* c) { v.OnValueChanged(c, value); });
                }));
        } else if (auto* toggle = dynamic_cast<Orrin::Toggle*>(com)) {
            toggle->onValueChanged().AddListener(Orrin::EventListener<bool>([with](bool value) {
                with([value](UIView& v, Orrin::Component* c) { v.OnValueChanged(c, value); });
            }));
        } else if (auto* dropdown = dynamic_cast<Orrin::Dropdown*>(com)) {
            dropdown->onValueChanged().AddListener(Orrin::EventListener<int>([with](int value) {
                with([value](UIView& v, Orrin::Component* c) { v.OnValueChanged(c, value); });
            }));
        } else if (auto* field = dynamic_cast<Orrin::InputField*>(com)) {
            field->onValueChanged().AddListener(
                Orrin::EventListener<std::string>([with](std::string value) {
                    // The text is the listener's own copy, so a reference to it is enough while
                    // the hook runs.
                    with([&value](UIView& v, Orrin::Component* c) { v.OnValueChanged(c, value); });
                }));
        } else if (auto* table = dynamic_cast<UITableView*>(com)) {
            BindTableView(*table, with);
        } else if (auto* stack = dynamic_cast<UIViewStack*>(com)) {
            stack->onValueChanged.Add(ViewStackChanged([with](int value) {
                with([value](UIView& v, Orrin::Component* c) {
                    // The cast holds because the handle was made from the very component that
                    // matched UIViewStack in this branch. This hook comes first, so the view can
                    // prepare before it hears the new value.
                    v.OnBeforeViewStackValueChanged(static_cast<UIViewStack*>(c));
                    // The first hook may have ended the view. The wrapper still holds its memory,
                    // so it can be asked here, and the second hook is left out.
                    if (v.alive()) {
                        v.OnValueChanged(c, value);
                    }
                });
            }));
        }
    }
}

}  // namespace Dorva
