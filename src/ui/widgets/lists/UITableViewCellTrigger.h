#pragma once
// Put on each selectable element of a table cell: hands clicks, presses and releases on the
// element to the cell's table, naming the element that was hit. Every pointer button counts.
#include "base/Handle.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/UIBehaviour.h"

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UITableView;
class UITableViewCell;

class UITableViewCellTrigger : public Orrin::UIBehaviour,
                               public Orrin::IPointerClickHandler,
                               public Orrin::IPointerDownHandler,
                               public Orrin::IPointerUpHandler {
    ORRIN_OBJECT(UITableViewCellTrigger, Orrin::UIBehaviour)
public:
    static void Describe(Orrin::Fields<UITableViewCellTrigger>& fields);

    UITableView* tableView() const;
    void setTableView(UITableView* table);
    UITableViewCell* tableViewCell() const;
    void setTableViewCell(UITableViewCell* cell);

    /// The table's click handling, then the click sound of this element, if it has one.
    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;

private:
    Orrin::Ref<UITableView> m_tableView;
    Orrin::Ref<UITableViewCell> m_tableViewCell;
};

}  // namespace Dorva
