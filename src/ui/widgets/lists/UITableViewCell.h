#pragma once
// A scene object that shows one item of a table: its template key, how its size is measured,
// the item and layout position it shows now, and up to four state objects of which the one for
// the shown state is active. When it starts it puts a trigger on every selectable element
// inside it and routes link clicks on its labels to the table.
#include "host/text/LinkMarkup.h"
#include "ui/widgets/lists/UITableViewCellTrigger.h"

#include <array>
#include <string>

namespace Orrin {
class SceneObject;
class TextLabel;
}  // namespace Orrin

namespace Dorva {

class UITableViewCell : public UITableViewCellTrigger {
    ORRIN_OBJECT(UITableViewCell, UITableViewCellTrigger)
public:
    static void Describe(Orrin::Fields<UITableViewCell>& fields);
    enum class State { Normal = 0, Dimmed = 1, Selected = 2, Disabled = 3 };
    /// `Fixed` measures the template once; `CalcOnce` a filled cell once per identifier;
    /// `CalcEvery` a filled cell for every changed item.
    enum class Mode { Fixed = 0, CalcOnce = 1, CalcEvery = 2 };

    std::string identifier;
    Mode mode = Mode::Fixed;
    int dataIndex = 0;
    int cellIndex = 0;
    bool active = false;
    Orrin::Ref<Orrin::SceneObject> m_NormalState;
    Orrin::Ref<Orrin::SceneObject> m_DimmedState;
    Orrin::Ref<Orrin::SceneObject> m_SelectedState;
    Orrin::Ref<Orrin::SceneObject> m_DisabledState;

    State state() const { return m_State; }
    /// A different state hides the old state's object and shows the new one's.
    void setState(State state);
    void SetStateActive(State state, bool active);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnLink(Orrin::TextLabel* text, const Orrin::LinkInfo& link, Orrin::Vector2 position);

    State m_State = State::Normal;
    std::array<Orrin::Ref<Orrin::SceneObject>, 4> m_StateObjects;
};

}  // namespace Dorva
