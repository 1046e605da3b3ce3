#pragma once
// An on/off control: a click flips it and shows or hides its check graphic. In a toggle group
// only one is on at a time; a group that does not allow switching off keeps one on.
#include "host/ui/Selectable.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/UIEvents.h"

namespace Orrin {

template <class T>
class Fields;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ORRIN_OBJECT(Toggle, Selectable)
public:
    static void Describe(Fields<Toggle>& fields);
    enum class ToggleTransition { None = 0, Fade = 1 };

    class ToggleEvent : public EngineEvent<bool> {};

    Toggle() = default;
    ~Toggle() override;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return m_group.TryGet(); }
    void setGroup(ToggleGroup* group);
    /// The check mark, shown while on.
    Graphic* graphic() const;
    void setGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return m_transition; }
    void setToggleTransition(ToggleTransition transition) { m_transition = transition; }
    ToggleEvent& onValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck(bool instant);
    void Flip();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    ToggleTransition m_transition = ToggleTransition::Fade;
    ToggleEvent m_onValueChanged;
};

}  // namespace Orrin
