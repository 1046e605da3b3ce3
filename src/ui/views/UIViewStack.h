#pragma once
// An ordered list of named pages of which at most one shows, as the tabs of a screen do. A
// page's template is loaded and instantiated under the stack the first time it is selected; a
// deselected page is hidden, not destroyed. Every change of selection raises `onValueChanged`
// with the new index, after the new page shows.
#include "base/Callback.h"
#include "host/object/Component.h"
#include "host/object/Transform.h"
#include "host/ui/UIEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

/// Raised with the index of the page a view stack now shows.
struct ViewStackChanged : Orrin::Callback<ViewStackChanged, void(int)> {
    using Callback::Callback;
};

class UIViewStack final : public Orrin::Component {
    ORRIN_OBJECT(UIViewStack, Orrin::Component)
public:
    struct View {
        static void Describe(Orrin::Fields<View>& fields);
        std::string name;
        std::string path;  // empty: the page is never instantiated
        Orrin::Ref<Orrin::Transform> value;
    };

    static void Describe(Orrin::Fields<UIViewStack>& fields);
    UIViewStack() = default;

    Orrin::Event<ViewStackChanged> onValueChanged;

    int selectedIndex() const { return m_SelectedIndex; }
    /// Clamps into -1 to the last page; a change hides the old page, shows (or loads) the new
    /// one and raises the event.
    void setSelectedIndex(int index);
    /// The selected page's name, or none when nothing is selected.
    std::optional<std::string> selectedName() const;
    /// Empty deselects; otherwise selects the last page of that name; an unknown name is ignored.
    void setSelectedName(const std::optional<std::string>& name);
    Orrin::Transform* selectedValue() const;

    void Push(View view) { m_ViewList.push_back(std::move(view)); }
    void Push(std::string path) { Push(View{{}, std::move(path), {}}); }
    void Push(std::string name, std::string path) {
        Push(View{std::move(name), std::move(path), {}});
    }
    void Push(std::string name, std::string path, Orrin::Transform* instance) {
        Push(View{std::move(name), std::move(path), Orrin::Ref<Orrin::Transform>(instance)});
    }
    /// Forgets the pages; their instances stay as they are. No event.
    void Clear();
    /// Instantiates every page from the last to the first, on the stack's layer.
    void Preload();

    const std::vector<View>& views() const { return m_ViewList; }

private:
    View LoadView(View view, bool preload);

    std::vector<View> m_ViewList;
    int m_SelectedIndex = -1;
};

}  // namespace Dorva
