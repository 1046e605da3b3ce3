/*
 * Keeps a list of options and a chosen index, mirrors the choice in a caption, and opens a
 * temporary list to pick from. A left click or a submit reaches Show, which copies the template,
 * makes a row per option and adds a blocker beneath. A row's toggle leads to OnSelectItem, which
 * sets the value and then calls Hide; a tap on the blocker, a cancel and disabling end in Hide
 * too. m_list marks the open state, so Show does nothing while it is set.
 */
#include "host/ui/Dropdown.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Dropdown, "Orrin.UI.Dropdown")

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Add("template", &Dropdown::m_template)
        .Add("captionText", &Dropdown::m_captionText)
        .Add("captionImage", &Dropdown::m_captionImage)
        .Add("itemText", &Dropdown::m_itemText)
        .Add("itemImage", &Dropdown::m_itemImage)
        .Add("value", &Dropdown::m_value);
}

namespace {

// The copy of `original` in a copy of its ancestor `root`, by the same child path.
template <class T>
T* Counterpart(T* original, SceneObject& root, SceneObject& copy) {
    if (!original) {
        return nullptr;
    }
    // Sibling indices are gathered from the original up to the root and replayed backwards from
    // the copy. For the third child of the root's first child the path is {2, 0}, walked as 0 and
    // then 2. This relies on the copy keeping the child order.
    std::vector<int> path;
    for (Transform* t = &original->transform(); t && t != &root.transform(); t = t->parent()) {
        path.push_back(t->GetSiblingIndex());
        // The top was reached without meeting `root`, so the original lies outside it and has no
        // counterpart.
        if (!t->parent()) {
            return nullptr;
        }
    }
    Transform* at = &copy.transform();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= at->childCount()) {
            return nullptr;
        }
        at = &at->GetChild(*it);
    }
    return at->sceneObject().GetComponent<T>();
}

}  // namespace

Dropdown::~Dropdown() = default;

RectTransform* Dropdown::templateRect() const {
    return m_template.TryGet();
}
void Dropdown::setTemplate(RectTransform* rect) {
    m_template = Ref<RectTransform>(rect);
}
Text* Dropdown::captionText() const {
    return m_captionText.TryGet();
}
void Dropdown::setCaptionText(Text* text) {
    m_captionText = Ref<Text>(text);
    RefreshShownValue();
}
Image* Dropdown::captionImage() const {
    return m_captionImage.TryGet();
}
void Dropdown::setCaptionImage(Image* image) {
    m_captionImage = Ref<Image>(image);
    RefreshShownValue();
}
Text* Dropdown::itemText() const {
    return m_itemText.TryGet();
}
void Dropdown::setItemText(Text* text) {
    m_itemText = Ref<Text>(text);
}
Image* Dropdown::itemImage() const {
    return m_itemImage.TryGet();
}
void Dropdown::setItemImage(Image* image) {
    m_itemImage = Ref<Image>(image);
}

void Dropdown::setOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    // The old index is fitted to the new options, and listeners hear of it if it moves: value 4
    // with three options becomes 2, and onValueChanged gets 2.
    Set(m_value, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    // The index is left alone. When the list was empty, the first option added becomes the shown
    // one, without an event.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        m_options.push_back({t, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    // Goes back to 0 without telling the listeners.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // Empty is handled apart because std::clamp is undefined when the upper bound, here -1, is
    // below the lower one.
    int clamped =
        m_options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_options.size()) - 1);
    if (clamped == m_value) {
        // The same index may name a different option after setOptions, so the caption is refreshed
        // even though no event is sent.
        RefreshShownValue();
        return;
    }
    m_value = clamped;
    RefreshShownValue();
    if (notify) {
        m_onValueChanged.Invoke(m_value);
    }
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = m_value >= 0 && m_value < static_cast<int>(m_options.size())
                                  ? &m_options[static_cast<std::size_t>(m_value)]
                                  : nullptr;
    if (Text* caption = m_captionText.TryGet()) {
        caption->setText(shown ? shown->text : std::string());
    }
    if (Image* image = m_captionImage.TryGet()) {
        image->setSprite(shown ? shown->image : nullptr);
        // An image without a sprite would draw as a plain block of colour, so it is switched off
        // instead.
        image->setEnabled(shown && shown->image);
    }
}

SceneObject& Dropdown::CreateBlocker(Canvas& rootCanvas) {
    auto* blocker = new SceneObject("Blocker");
    RectTransform& rect =
        static_cast<RectTransform&>(blocker->ReplaceTransform(RectTransform::StaticType()));
    rect.SetParent(&rootCanvas.transform(), false);
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    auto& canvas = blocker->AddComponent<Canvas>();
    canvas.setOverrideSorting(true);
    canvas.setSortingLayerID(rootCanvas.sortingLayerID());
    // One below the list's 30000, so a tap on a row meets the list first and a tap elsewhere meets
    // the blocker.
    canvas.setSortingOrder(29999);
    blocker->AddComponent<GraphicRaycaster>();
    auto& image = blocker->AddComponent<Image>();
    // Invisible, but the image still gives the button a full-screen surface to be hit on.
    image.setColor(Color::Clear());
    auto& button = blocker->AddComponent<Button>();
    button.setTransition(Selectable::Transition::None);
    // The listener holds a bare `this`, as the row listeners do, so the blocker and the list must
    // not outlive the drop-down.
    button.onClick().AddListener(EventListener<>([this] { Hide(); }));
    return *blocker;
}

void Dropdown::DestroyBlocker(SceneObject& blocker) {
    Object::Destroy(&blocker);
}

// The copy becomes a sibling of the template, so the anchors and offsets it carries over refer to
// the same parent.
SceneObject& Dropdown::CreateDropdownList(SceneObject& templateObject) {
    return SceneObject::Copy(templateObject, templateObject.transform().parent(), false);
}

void Dropdown::DestroyDropdownList(SceneObject& list) {
    Object::Destroy(&list);
}

SceneObject& Dropdown::CreateItem(SceneObject& itemTemplate) {
    return SceneObject::Copy(itemTemplate, itemTemplate.transform().parent(), false);
}

void Dropdown::Show() {
    RectTransform* templ = m_template.TryGet();
    if (!isActiveAndEnabled() || !IsInteractable() || m_list || !templ) {
        return;
    }
    auto* canvas = static_cast<Canvas*>(sceneObject().GetComponentInParent(Canvas::StaticType()));
    if (!canvas) {
        return;
    }
    Canvas& root = canvas->rootCanvas();
    SceneObject& templateObject = templ->sceneObject();
    // The template is woken just for the copying, so the list starts out active, and is hidden
    // again straight after.
    templateObject.SetActive(true);
    SceneObject& list = CreateDropdownList(templateObject);
    list.setName("Dropdown List");
    templateObject.SetActive(false);
    m_list = Ref<SceneObject>(&list);
    auto* listCanvas = list.GetComponent<Canvas>();
    if (!listCanvas) {
        listCanvas = &list.AddComponent<Canvas>();
    }
    listCanvas->setOverrideSorting(true);
    listCanvas->setSortingLayerID(root.sortingLayerID());
    listCanvas->setSortingOrder(30000);
    if (!list.GetComponent<GraphicRaycaster>()) {
        list.AddComponent<GraphicRaycaster>();
    }

    // The item template is the toggle that holds the item text or image.
    Toggle* itemToggle = nullptr;
    if (Text* t = m_itemText.TryGet()) {
        // The template is inactive again by now, so the search has to take in inactive objects.
        itemToggle =
            static_cast<Toggle*>(t->sceneObject().GetComponentInParent(Toggle::StaticType(), true));
    } else if (Image* i = m_itemImage.TryGet()) {
        itemToggle =
            static_cast<Toggle*>(i->sceneObject().GetComponentInParent(Toggle::StaticType(), true));
    } else {
        std::vector<Component*> toggles;
        templateObject.GetComponentsInChildren(Toggle::StaticType(), true, toggles);
        itemToggle = toggles.empty() ? nullptr : static_cast<Toggle*>(toggles.front());
    }
    // The toggle found belongs to the template; the rows have to be made from its twin inside the
    // open list. Without one the list opens with no rows, and the blocker can still close it.
    Toggle* listItem = itemToggle ? Counterpart(itemToggle, templateObject, list) : nullptr;
    if (listItem) {
        SceneObject& itemTemplate = listItem->sceneObject();
        Text* templText = Counterpart(m_itemText.TryGet(), templateObject, list);
        Image* templImage = Counterpart(m_itemImage.TryGet(), templateObject, list);
        float height = listItem->rectTransform().rect().height;
        for (std::size_t i = 0; i < m_options.size(); ++i) {
            // An override of CreateItem has to return an object with a RectTransform and a Toggle,
            // as both are used below without a check.
            SceneObject& item = CreateItem(itemTemplate);
            item.setName("Item " + std::to_string(i) + ": " + m_options[i].text);
            item.SetActive(true);
            RectTransform& rect = static_cast<RectTransform&>(item.transform());
            Vector2 at = rect.anchoredPosition();
            // Rows step down by the item's height: at 20 units, rows 0, 1 and 2 sit 0, 20 and 40
            // below the item template's place.
            rect.setAnchoredPosition({at.x, at.y - height * static_cast<float>(i)});
            if (Text* t = Counterpart(templText, itemTemplate, item)) {
                t->setText(m_options[i].text);
            }
            if (Image* img = Counterpart(templImage, itemTemplate, item)) {
                img->setSprite(m_options[i].image);
                img->setEnabled(static_cast<bool>(m_options[i].image));
            }
            auto* toggle = item.GetComponent<Toggle>();
            // The current row is marked silently and before the listener is added, so it is not
            // mistaken for a pick.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_value);
            int index = static_cast<int>(i);
            // The new state is ignored: tapping the row already chosen turns its toggle off, yet
            // still closes the list, with the value unchanged and no event.
            toggle->onValueChanged().AddListener(
                EventListener<bool>([this, index](bool) { OnSelectItem(index); }));
        }
        itemTemplate.SetActive(false);
    }
    m_blocker = Ref<SceneObject>(&CreateBlocker(root));
}

void Dropdown::OnSelectItem(int index) {
    // The value is set first, so onValueChanged listeners run while isShown() is still true.
    Set(index, true);
    Hide();
}

void Dropdown::Hide() {
    if (SceneObject* list = m_list.TryGet()) {
        DestroyDropdownList(*list);
    }
    // Clearing the references lets the next Show open a new list. With nothing open, the whole
    // call has no effect.
    m_list = nullptr;
    if (SceneObject* blocker = m_blocker.TryGet()) {
        DestroyBlocker(*blocker);
    }
    m_blocker = nullptr;
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would stay on screen
    // if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        Show();
    }
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

}  // namespace Orrin
