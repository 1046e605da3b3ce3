/*
 * Forwards pointer events on an element to the table of its cell. Table and cell are held as
 * references that turn empty once their object is destroyed, and they are looked up again for each
 * event. After the table is gone, presses and releases do nothing and a click just plays its
 * sound.
 */
#include "ui/widgets/lists/UITableViewCellTrigger.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/lists/UITableViewCell.h"
#include "ui/widgets/lists/UITableViewCellSound.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UITableViewCellTrigger, "Dorva.UITableViewCellTrigger")

void UITableViewCellTrigger::Describe(Orrin::Fields<UITableViewCellTrigger>& fields) {
    fields.Add("tableView", &UITableViewCellTrigger::m_tableView)
        .Add("tableViewCell", &UITableViewCellTrigger::m_tableViewCell);
}

void UITableViewCellTrigger::setTableView(UITableView* table) {
    m_tableView = Orrin::Ref<UITableView>(table);
}

void UITableViewCellTrigger::setTableViewCell(UITableViewCell* cell) {
    m_tableViewCell = Orrin::Ref<UITableViewCell>(cell);
}

void UITableViewCellTrigger::OnPointerClick(Orrin::PointerEventData&) {
    // HandleClick runs handlers that may destroy this component. The Ref can tell afterwards,
    // where the bare this pointer could not.
    Orrin::Ref<UITableViewCellTrigger> self(this);
    if (UITableView* table = tableView()) {
        table->HandleClick(tableViewCell(), &sceneObject(), true);
    }
    if (!self) {
        return;  // a click handler destroyed the element
    }
    if (auto* sound = sceneObject().GetComponent<UITableViewCellSound>()) {
        sound->Play();
    }
}

void UITableViewCellTrigger::OnPointerDown(Orrin::PointerEventData&) {
    if (UITableView* table = tableView()) {
        // True begins a press, which may start the table's press timer; the false sent on release
        // stops that timer.
        table->HandlePress(true, tableViewCell(), &sceneObject());
    }
}

void UITableViewCellTrigger::OnPointerUp(Orrin::PointerEventData&) {
    if (UITableView* table = tableView()) {
        table->HandlePress(false, tableViewCell(), &sceneObject());
    }
}

UITableView* UITableViewCellTrigger::tableView() const {
    return m_tableView.TryGet();
}

UITableViewCell* UITableViewCellTrigger::tableViewCell() const {
    return m_tableViewCell.TryGet();
}

}  // namespace Dorva
