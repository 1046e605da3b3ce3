#pragma once
// A developer's helper: fills the table on its own object with numbered dummy items, to preview
// a layout.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UITableView;

class UITableViewPreview : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UITableViewPreview, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UITableViewPreview>& fields);

    int initCount = 10;
    Orrin::Ref<UITableView> tableView;

    /// Replaces the table's items by 0 to `initCount` - 1, back at the start.
    void Excute();

protected:
    void Start() override;
};

}  // namespace Dorva
