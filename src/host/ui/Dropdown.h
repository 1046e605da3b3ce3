#pragma once
// A button that opens a list of options and shows the chosen one in its caption. The list is a
// copy of `template` (whose item toggle is copied per option) drawn above everything, with a
// full-screen blocker under it that closes it on a tap elsewhere. The steps that make and remove
// the list, its items and the blocker are virtual, for subclasses that add to them.
#include "host/ui/Selectable.h"
#include "host/ui/UIEvents.h"

#include <string>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Canvas;
class RectTransform;
class Text;
class Toggle;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ORRIN_OBJECT(Dropdown, Selectable)
public:
    static void Describe(Fields<Dropdown>& fields);
    struct OptionData {
        std::string text;
        Shared<Sprite> image;
    };
    /// A list of options as one value, to be handed to a drop-down whole.
    struct OptionDataList {
        std::vector<OptionData> options;
    };

    class DropdownEvent : public EngineEvent<int> {};

    Dropdown() = default;
    ~Dropdown() override;

    RectTransform* templateRect() const;
    void setTemplate(RectTransform* rect);
    Text* captionText() const;
    void setCaptionText(Text* text);
    Image* captionImage() const;
    void setCaptionImage(Image* image);
    Text* itemText() const;
    void setItemText(Text* text);
    Image* itemImage() const;
    void setItemImage(Image* image);

    const std::vector<OptionData>& options() const { return m_options; }
    void setOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const OptionDataList& list) { AddOptions(list.options); }
    void ClearOptions();
    int value() const { return m_value; }
    /// Clamped to the options; the caption follows.
    void setValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();
    DropdownEvent& onValueChanged() { return m_onValueChanged; }
    bool isShown() const { return static_cast<bool>(m_list); }

    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    virtual SceneObject& CreateBlocker(Canvas& rootCanvas);
    virtual void DestroyBlocker(SceneObject& blocker);
    virtual SceneObject& CreateDropdownList(SceneObject& templateObject);
    virtual void DestroyDropdownList(SceneObject& list);
    virtual SceneObject& CreateItem(SceneObject& itemTemplate);
    virtual void DestroyItem(SceneObject& item) {}

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);

    Ref<RectTransform> m_template;
    Ref<Text> m_captionText;
    Ref<Image> m_captionImage;
    Ref<Text> m_itemText;
    Ref<Image> m_itemImage;
    std::vector<OptionData> m_options;
    int m_value = 0;
    Ref<SceneObject> m_list;
    Ref<SceneObject> m_blocker;
    DropdownEvent m_onValueChanged;
};

}  // namespace Orrin
