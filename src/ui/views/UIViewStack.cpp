/*
 * Shows at most one page from a list by keeping an index and switching scene objects on and off.
 * Selection by name is turned into an index, so each change of selection runs through
 * setSelectedIndex, which hides the old page, shows or loads the new one and then raises the
 * event. LoadView makes the instance for both that path and Preload, and the caller writes the
 * returned View back into the list.
 */
#include "ui/views/UIViewStack.h"

#include "base/Error.h"
#include "core/assets/Assets.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <algorithm>

ORRIN_DEFINE_TYPE(Dorva::UIViewStack, "Dorva.UIViewStack")

namespace Dorva {

void UIViewStack::View::Describe(Orrin::Fields<View>& fields) {
    fields.Add("name", &View::name).Add("path", &View::path).Add("value", &View::value);
}

// Only the page list is described; the selected index is left out and begins at -1 from its
// initializer.
void UIViewStack::Describe(Orrin::Fields<UIViewStack>& fields) {
    fields.Add("m_ViewList", &UIViewStack::m_ViewList);
}

void UIViewStack::setSelectedIndex(int index) {
    int last = static_cast<int>(m_ViewList.size()) - 1;
    // With three pages, 7 becomes 2 and -5 becomes -1; with no pages, every index becomes -1.
    int clamped = std::clamp(index, -1, std::max(last, -1));
    if (clamped == m_SelectedIndex) {
        return;
    }
    if (m_SelectedIndex >= 0 && m_SelectedIndex <= last) {
        if (Orrin::Transform* shown =
                m_ViewList[static_cast<std::size_t>(m_SelectedIndex)].value.TryGet()) {
            shown->sceneObject().SetActive(false);
        }
    }
    // Stored before the page is shown or loaded, so selectedIndex() already gives the new page to
    // code that runs meanwhile.
    m_SelectedIndex = clamped;
    if (clamped >= 0) {
        View& page = m_ViewList[static_cast<std::size_t>(clamped)];
        if (Orrin::Transform* instance = page.value.TryGet()) {
            instance->sceneObject().SetActive(true);
        } else {
            // LoadView works on a copy, and the slot is looked up again afterwards with a bounds
            // check, because `page` would dangle if the list were changed during the load.
            View loaded = LoadView(page, false);
            if (static_cast<std::size_t>(clamped) < m_ViewList.size()) {
                m_ViewList[static_cast<std::size_t>(clamped)] = std::move(loaded);
            }
        }
    }
    onValueChanged.Raise(m_SelectedIndex);
}

std::optional<std::string> UIViewStack::selectedName() const {
    if (m_SelectedIndex < 0 || static_cast<std::size_t>(m_SelectedIndex) >= m_ViewList.size()) {
        return std::nullopt;
    }
    return m_ViewList[static_cast<std::size_t>(m_SelectedIndex)].name;
}

void UIViewStack::setSelectedName(const std::optional<std::string>& name) {
    if (name == selectedName()) {
        return;
    }
    if (!name || name->empty()) {
        setSelectedIndex(-1);
        return;
    }
    // Counts down without the unsigned index passing below zero: for pages A, B, A, the name A is
    // found at index 2.
    for (std::size_t i = m_ViewList.size(); i-- > 0;) {
        if (m_ViewList[i].name == *name) {
            setSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

// Null when nothing is selected, and also when the selected page has no live instance.
Orrin::Transform* UIViewStack::selectedValue() const {
    if (m_SelectedIndex < 0 || static_cast<std::size_t>(m_SelectedIndex) >= m_ViewList.size()) {
        return nullptr;
    }
    return m_ViewList[static_cast<std::size_t>(m_SelectedIndex)].value.TryGet();
}

void UIViewStack::Clear() {
    m_ViewList.clear();
    // Keeps the index from pointing into the emptied list, and makes selecting page 0 of a
    // refilled list count as a change.
    m_SelectedIndex = -1;
}

// Touches neither the selection nor the event; setSelectedIndex later finds the instance in
// `value` and only activates it.
void UIViewStack::Preload() {
    for (std::size_t i = m_ViewList.size(); i-- > 0;) {
        View loaded = LoadView(m_ViewList[i], true);
        if (i < m_ViewList.size()) {
            m_ViewList[i] = std::move(loaded);
        }
    }
}

UIViewStack::View UIViewStack::LoadView(View view, bool preload) {
    if (view.path.empty()) {
        return view;
    }
    auto* tmpl = dynamic_cast<Orrin::SceneObject*>(
        Assets::LoadAsset(view.path, Orrin::SceneObject::StaticType()));
    // The cast gives null both for a failed load and for an asset of another type. Throwing here
    // leaves the list entry as it was.
    if (tmpl == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "the page template \"" + view.path + "\" did not load");
    }
    Orrin::SceneObject& instance = Orrin::SceneObject::Copy(*tmpl, &transform(), false);
    instance.setName(view.name);
    if (preload) {
        DorvaHelper::SetLayer(&instance, sceneObject().layer());
    } else {
        instance.SetActive(true);
    }
    view.value = Orrin::Ref<Orrin::Transform>(&instance.transform());
    return view;
}

}  // namespace Dorva
