/*
 * Sets up a cell when it starts and switches its state visuals. Awake gathers the four state
 * objects into an array indexed by the State value, and Start and setState then turn them on
 * through SetStateActive. Start also passes the cell's table on to the triggers of the selectable
 * elements, so the table has to be set before Start runs or their clicks reach no table.
 */
#include "ui/widgets/lists/UITableViewCell.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Selectable.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/text/TextLinkHelper.h"

#include <vector>

namespace Dorva {

ORRIN_DEFINE_TYPE(UITableViewCell, "Dorva.UITableViewCell")

void UITableViewCell::Describe(Orrin::Fields<UITableViewCell>& fields) {
    fields.Add("identifier", &UITableViewCell::identifier)
        .Add("mode", &UITableViewCell::mode)
        .Add("m_NormalState", &UITableViewCell::m_NormalState)
        .Add("m_DimmedState", &UITableViewCell::m_DimmedState)
        .Add("m_SelectedState", &UITableViewCell::m_SelectedState)
        .Add("m_DisabledState", &UITableViewCell::m_DisabledState)
        .Add("m_State", &UITableViewCell::m_State);
}

void UITableViewCell::Awake() {
    // The order follows the numeric values of State, because SetStateActive uses the state as
    // index: Selected is 2 and finds m_SelectedState.
    m_StateObjects = {m_NormalState, m_DimmedState, m_SelectedState, m_DisabledState};
}

void UITableViewCell::Start() {
    // The cell is itself a trigger, and its inherited pointer handlers report the cell that is set
    // here.
    setTableViewCell(this);
    std::vector<Orrin::Selectable*> selectables;
    sceneObject().GetComponentsInChildren(selectables, true);
    for (Orrin::Selectable* selectable : selectables) {
        Orrin::SceneObject& object = selectable->sceneObject();
        auto* trigger = object.GetComponent<UITableViewCellTrigger>();
        // An element that already has a trigger keeps it, so one click isn't reported twice.
        if (trigger == nullptr) {
            trigger = &object.AddComponent<UITableViewCellTrigger>();
        }
        trigger->setTableView(tableView());
        trigger->setTableViewCell(this);
    }
    std::vector<TextLinkHelper*> helpers;
    sceneObject().GetComponentsInChildren(helpers, true);
    // The callback can outlive the cell. Through the Ref, a link that arrives after the cell is
    // destroyed finds nothing and is dropped.
    Orrin::Ref<UITableViewCell> self(this);
    for (TextLinkHelper* helper : helpers) {
        helper->onLink = [self](Orrin::TextLabel* text, Orrin::LinkInfo link,
                                Orrin::Vector2 position) {
            if (UITableViewCell* cell = self.TryGet()) {
                cell->OnLink(text, link, position);
            }
        };
    }
    // A template may come with several state objects active. All go off first, since setState
    // hides just the one it leaves.
    for (const auto& object : m_StateObjects) {
        if (Orrin::SceneObject* o = object.TryGet()) {
            o->SetActive(false);
        }
    }
    SetStateActive(m_State, true);
}

void UITableViewCell::OnLink(Orrin::TextLabel* text, const Orrin::LinkInfo& link,
                             Orrin::Vector2 position) {
    if (UITableView* table = tableView()) {
        table->HandleTextLink(this, text, link, position);
    }
}

void UITableViewCell::setState(State state) {
    if (state == m_State) {
        return;
    }
    SetStateActive(m_State, false);
    m_State = state;
    SetStateActive(m_State, true);
}

void UITableViewCell::SetStateActive(State state, bool active) {
    auto index = static_cast<std::size_t>(state);
    // A negative state becomes a huge unsigned index, so this one test rejects values on both
    // sides of 0 to 3.
    if (index >= m_StateObjects.size()) {
        return;
    }
    if (Orrin::SceneObject* o = m_StateObjects[index].TryGet()) {
        o->SetActive(active);
    }
}

}  // namespace Dorva
