/*
 * Start looks up the table component on the same object and Excute refills through that reference,
 * giving up with a warning when it yields no table.
 */
#include "ui/widgets/lists/UITableViewPreview.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "ui/widgets/lists/UITableView.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UITableViewPreview, "Dorva.UITableViewPreview")

void UITableViewPreview::Describe(Orrin::Fields<UITableViewPreview>& fields) {
    fields.Add("initCount", &UITableViewPreview::initCount)
        .Add("tableView", &UITableViewPreview::tableView);
}

void UITableViewPreview::Start() {
    tableView = Orrin::Ref<UITableView>(sceneObject().GetComponent<UITableView>());
}

void UITableViewPreview::Excute() {
    UITableView* table = tableView.TryGet();
    if (table == nullptr) {
        Orrin::Log::Warning("没有找到UITableView组件");
        return;
    }
    table->Clear(false);
    // An initCount of 0 or less leaves the table cleared; 3 adds 0, 1 and 2.
    for (int i = 0; i < initCount; ++i) {
        table->AddData(Orrin::Value(i));
    }
}

}  // namespace Dorva
